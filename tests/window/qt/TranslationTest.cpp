// The window in the user's language: Qt's own texts (the boxes' context
// menu) and the program's (what a screen reader says).
#include "Form1.h"
#include "Launch.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QtTest>

#include <memory>

class TranslationTest : public QObject {
    Q_OBJECT

  private slots:
    void texts_data();
    void texts();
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

QTEST_MAIN(TranslationTest)
#include "TranslationTest.moc"
