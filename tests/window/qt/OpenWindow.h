// Every window test starts from a fresh window, shown and active, as the
// user first sees it.
#pragma once

#include "Form1.h"

#include <QTest>

#include <memory>

[[nodiscard]] inline bool openWindow(std::unique_ptr<varnel::qt::Form1>& window)
{
    window = std::make_unique<varnel::qt::Form1>();
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window.get());
}
