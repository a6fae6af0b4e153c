#pragma once

#include "ScreenPicker.h"

#include <QDBusMessage>
#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>

class QDBusServiceWatcher;
class QWidget;

namespace varnel::qt {

// The desktop portal's Screenshot.PickColor over the session bus: the
// desktop shows its own picker and answers with the colour. Only the first
// answer to the request the user made counts; a portal that never answers,
// or leaves the bus, ends the pick instead of blocking the next.
class PortalPicker : public ScreenPicker {
    Q_OBJECT

  public:
    explicit PortalPicker(QWidget* owner);
    ~PortalPicker() override;

    // Whether the portal is there and offers PickColor (version 2 and up).
    static bool available();
    // How long a request may go unanswered before it is given up.
    static void setPatience(int milliseconds) { patienceMs_ = milliseconds; }

    void start() override;
    bool picking() const override { return !requestPaths_.isEmpty(); }

  private slots:
    // A slot by name: QtDBus connects signals of the bus to nothing else.
    void onResponse(uint response, const QVariantMap& results, const QDBusMessage& message);

  private:
    void answer(uint response, const QVariantMap& results);
    // Forgets the request under way, and asks the portal to close it.
    void abandon();

    QPointer<QWidget> owner_;
    // The paths the request under way may answer on: the one named after
    // our token, and the one the portal's reply names.
    QStringList requestPaths_;
    // Answers that came, while the reply was still on its way, on paths not
    // known to be ours yet; kept until it names the request's path.
    QHash<QString, std::pair<uint, QVariantMap>> early_;
    bool replied_ = false;
    int requests_ = 0;
    QTimer patience_;
    QDBusServiceWatcher* watcher_ = nullptr;
    static inline int patienceMs_ = 5 * 60 * 1000;
};

} // namespace varnel::qt
