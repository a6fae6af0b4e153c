// The window in the user's language: Qt's own texts (the boxes' context
// menu) and the program's (what a screen reader says).
#include "CodeLabel.h"
#include "Form1.h"
#include "Launch.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QTranslator>
#include <QtTest>

#include <memory>

class TranslationTest : public QObject {
    Q_OBJECT

  private slots:
    void texts_data();
    void texts();
    void rightToLeft_data();
    void rightToLeft();
};

// Rows in this order: each installs its language's translators over the
// last one's.
void TranslationTest::texts_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("menu");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("description");

    QTest::newRow("German") << "de_DE"
                            << QStringList{"Rückgängig", "Wiederherstellen", "Ausschneiden",   "Kopieren",
                                           "Einfügen",   "Löschen",          "Alles auswählen"}
                            << QStringList{"Rot", "Grün", "Blau"} << "Nimmt eine ganze Zahl von 0 bis 255";
    QTest::newRow("Japanese") << "ja_JP" << QStringList{"元に戻す", "やり直す", "切り取り",    "コピー",
                                                        "貼り付け", "削除",     "すべてを選択"}
                              << QStringList{"赤", "緑", "青"} << "0 から 255 までの整数を入力します";
}

void TranslationTest::texts()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, menu);
    QFETCH(QStringList, names);
    QFETCH(QString, description);

    QLocale::setDefault(QLocale(locale));
    varnel::qt::prepareApplication(*qApp);
    varnel::qt::Form1 window;

    // The menu Qt builds for every line edit: its entries without their
    // mnemonic and shortcut.
    std::unique_ptr<QMenu> standard(window.box(varnel::Channel::Red)->createStandardContextMenu());
    QStringList entries;
    for (const QAction* action : standard->actions())
        if (!action->isSeparator())
            entries << action->text()
                           .remove(QLatin1Char('&'))
                           .section(QLatin1Char('\t'), 0, 0)
                           .remove(QRegularExpression(QStringLiteral("\\(.\\)$")));
    QCOMPARE(entries, menu);

    QStringList actual;
    for (varnel::Channel c : varnel::AllChannels)
        actual << window.box(c)->accessibleName();
    QCOMPARE(actual, names);
    QCOMPARE(window.box(varnel::Channel::Green)->accessibleDescription(), description);
}

namespace {

// The text as a painter lays it out in that direction, cut to its ink.
QImage inkOf(const QString& text, const QFont& font, Qt::LayoutDirection direction)
{
    QImage image(400, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setLayoutDirection(direction);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(image.rect(), Qt::AlignVCenter | Qt::AlignHCenter, text);
    }
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                ink |= QRect(x, y, 1, 1);
    return image.copy(ink);
}

} // namespace

// Qt's Arabic and Hebrew texts turn the layout right to left; the label's
// menu follows, and its English entries still read as written.
void TranslationTest::rightToLeft_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("Arabic") << "ar_EG";
    QTest::newRow("Hebrew") << "he_IL";
}

void TranslationTest::rightToLeft()
{
    QFETCH(QString, locale);
    // The program has no texts of its own in these languages: the last
    // row's must go.
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    QLocale::setDefault(QLocale(locale));
    varnel::qt::prepareApplication(*qApp);
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    varnel::qt::Form1 window;
    std::unique_ptr<QMenu> menu(static_cast<varnel::qt::CodeLabel*>(window.label())->openMenu(QPoint()));
    QVERIFY(menu->isRightToLeft());
    QStringList read;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        // Drawn without its mnemonic's marker, as the menu draws it.
        const QString shown = action->text().remove(QLatin1Char('&'));
        QString written = shown;
        written.remove(QChar(0x2068)).remove(QChar(0x2069));
        read << written;
        QVERIFY2(inkOf(shown, menu->font(), Qt::RightToLeft) == inkOf(written, menu->font(), Qt::LeftToRight),
                 qPrintable(written));
    }
    QVERIFY(read.contains(QStringLiteral("Copy as CSS rgb()")));
    QLocale::setDefault(QLocale::c());
}

QTEST_MAIN(TranslationTest)
#include "TranslationTest.moc"
