// The window in the user's language: Qt's own texts (the boxes' context
// menu) and the program's (what a screen reader says, the label's menu),
// every text in every language and each one whole.
#include "CodeLabel.h"
#include "Design.h"
#include "Form1.h"
#include "Launch.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QToolTip>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string_view>
#include <vector>

namespace {

// One message of a .ts file, as lupdate keeps it.
struct Message {
    QString context;
    QString source;
    QString translation;
    QString type; // "", "unfinished", "obsolete", "vanished"
};

std::vector<Message> readTs(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    std::vector<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            Message message{context, {}, {}, {}};
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("source")) {
                    message.source = xml.readElementText();
                } else if (xml.name() == QLatin1String("translation")) {
                    message.type = xml.attributes().value(QLatin1String("type")).toString();
                    message.translation = xml.readElementText();
                } else {
                    xml.skipCurrentElement();
                }
            }
            messages.push_back(message);
        }
    }
    return messages;
}

// The translations in the tree, by the code their file is named with
// (varnel_pt_BR.ts: "pt_BR"), as Qt finds them.
std::map<QString, QString> translationFiles()
{
    std::map<QString, QString> files;
    for (const QFileInfo& file : QDir(QStringLiteral(VARNEL_TRANSLATIONS))
                                     .entryInfoList({QStringLiteral("varnel_*.ts")}, QDir::Files))
        files[file.completeBaseName().mid(int(qstrlen("varnel_")))] = file.filePath();
    return files;
}

// The placeholders a text fills in (%1, %L2, %n), in order of number.
QStringList placeholders(const QString& text)
{
    QStringList found;
    static const QRegularExpression placeholder(QStringLiteral("%L?(\\d+|n)"));
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        found << match.captured();
    found.sort();
    return found;
}

// How many mnemonics a text marks: each '&' that is not "&&".
int mnemonics(QString text)
{
    return int(text.remove(QStringLiteral("&&")).count(QLatin1Char('&')));
}

// The whole installed set of translators, so that a language never hears
// the last one's texts where its own have none.
void speak(const QString& locale)
{
    qDeleteAll(qApp->findChildren<QTranslator*>());
    QLocale::setDefault(QLocale(locale));
    varnel::qt::prepareApplication(*qApp);
}

} // namespace

class TranslationTest : public QObject {
    Q_OBJECT

  private slots:
    void texts_data();
    void texts();
    void everyTextInEveryLanguage();
    void labelMenu_data();
    void labelMenu();
    void tooltips_data();
    void tooltips();
    void rightToLeft_data();
    void rightToLeft();
};

void TranslationTest::texts_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("menu");
    QTest::addColumn<QString>("catalogue");

    // Qt's words for its line-edit menu, which no catalogue of ours holds;
    // the program's own words are whatever the catalogue the locale must
    // speak says (every one of them checked there), English for none.
    QTest::newRow("German") << "de_DE"
                            << QStringList{"Rückgängig", "Wiederherstellen", "Ausschneiden",   "Kopieren",
                                           "Einfügen",   "Löschen",          "Alles auswählen"}
                            << "de";
    QTest::newRow("Japanese") << "ja_JP" << QStringList{"元に戻す", "やり直す", "切り取り",    "コピー",
                                                        "貼り付け", "削除",     "すべてを選択"}
                              << "ja";
    QTest::newRow("French") << "fr_FR" << QStringList{"Annuler", "Rétablir",  "Couper",           "Copier",
                                                      "Coller",  "Supprimer", "Tout sélectionner"}
                            << "fr";
    QTest::newRow("Spanish") << "es_ES" << QStringList{"Deshacer", "Rehacer", "Cortar",          "Copiar",
                                                       "Pegar",    "Borrar",  "Seleccionar todo"}
                             << "es";
    QTest::newRow("Italian") << "it_IT" << QStringList{"Annulla", "Rifai",   "Taglia",         "Copia",
                                                       "Incolla", "Elimina", "Seleziona tutto"}
                             << "it";
    QTest::newRow("Brazilian Portuguese")
        << "pt_BR"
        << QStringList{"Desfazer", "Refazer", "Recortar", "Copiar", "Colar", "Excluir", "Selecionar tudo"}
        << "pt_BR";
    QTest::newRow("Dutch") << "nl_NL"
                           << QStringList{"Ongedaan maken", "Opnieuw",     "Knippen",         "Kopiëren",
                                          "Plakken",        "Verwijderen", "Alles selecteren"}
                           << "nl";
    QTest::newRow("Polish") << "pl_PL" << QStringList{"Cofnij", "Przywróć", "Wytnij",          "Skopiuj",
                                                      "Wklej",  "Usuń",     "Zaznacz wszystko"}
                            << "pl";
    QTest::newRow("Russian") << "ru_RU" << QStringList{"Отменить действие", "Повторить действие", "Вырезать",
                                                       "Копировать",        "Вставить",           "Удалить",
                                                       "Выделить всё"}
                             << "ru";
    QTest::newRow("Simplified Chinese")
        << "zh_CN" << QStringList{"撤消", "重做", "剪切", "复制", "粘贴", "删除", "全选"} << "zh_CN";
    QTest::newRow("Korean") << "ko_KR" << QStringList{"실행 취소", "다시 실행", "잘라내기", "복사",
                                                      "붙여넣기",  "삭제",      "모두 선택"}
                            << "ko";
    QTest::newRow("Turkish") << "tr_TR" << QStringList{"Geri al",  "Yinele", "Kes",       "Kopyala",
                                                       "Yapıştır", "Sil",    "Tümünü Seç"}
                             << "tr";
    // Other countries: Brazil's Portuguese and mainland China's Chinese are
    // theirs only, as Qt's own catalogues are; Austria's German is German.
    QTest::newRow("Portuguese of Portugal")
        << "pt_PT" << QStringList{"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"} << "";
    QTest::newRow("Chinese of Taiwan")
        << "zh_TW" << QStringList{"復原", "重做", "剪下", "複製", "貼上", "刪除", "全部選擇"} << "";
    QTest::newRow("Austrian German") << "de_AT"
                                     << QStringList{"Rückgängig",     "Wiederherstellen", "Ausschneiden",
                                                    "Kopieren",       "Einfügen",         "Löschen",
                                                    "Alles auswählen"}
                                     << "de";
}

void TranslationTest::texts()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, menu);
    QFETCH(QString, catalogue);

    // The words the locale must hear, from its catalogue.
    const QStringList english{"Red", "Green", "Blue", "Takes a whole number from 0 to 255"};
    QStringList expected = english;
    if (!catalogue.isEmpty()) {
        const auto files = translationFiles();
        QVERIFY2(files.count(catalogue), qPrintable(catalogue));
        const std::vector<Message> messages = readTs(files.at(catalogue));
        for (QString& text : expected) {
            const auto found = std::find_if(messages.begin(), messages.end(),
                                            [&](const Message& m) { return m.source == text; });
            QVERIFY2(found != messages.end(),
                     qPrintable(QStringLiteral("%1: no \"%2\"").arg(catalogue, text)));
            text = found->translation;
        }
        QVERIFY(expected != english);
    }

    speak(locale);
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
    actual << window.box(varnel::Channel::Green)->accessibleDescription();
    QCOMPARE(actual, expected);
}

// Every language has every text the sources mark, finished, with the same
// placeholders and mnemonics as the English, and the program carries it.
void TranslationTest::everyTextInEveryLanguage()
{
    const std::map<QString, QString> files = translationFiles();
    QVERIFY2(files.size() >= 12, qPrintable(QStringLiteral("%1 translations").arg(files.size())));
    std::set<std::pair<QString, QString>> all;
    std::map<QString, std::vector<Message>> read;
    for (const auto& [code, path] : files) {
        for (const Message& message : read[code] = readTs(path))
            if (message.type != QLatin1String("obsolete") && message.type != QLatin1String("vanished"))
                all.emplace(message.context, message.source);
    }
    QVERIFY(!all.empty());

    QStringList problems;
    for (const auto& [code, messages] : read) {
        QTranslator compiled;
        if (!compiled.load(QStringLiteral(":/i18n/varnel_%1.qm").arg(code)))
            problems << QStringLiteral("%1: not in the program").arg(code);
        // A text of Qt's that the program asks for in Qt's context is worded
        // as Qt's own translation words it, or the two would disagree.
        QTranslator qt;
        const bool qtLoaded = qt.load(QStringLiteral("qtbase_%1").arg(code),
                                      QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        std::set<std::pair<QString, QString>> present;
        for (const Message& message : messages) {
            if (message.type == QLatin1String("obsolete") || message.type == QLatin1String("vanished"))
                continue;
            present.emplace(message.context, message.source);
            const QString what = QStringLiteral("%1: %2 \"%3\"").arg(code, message.context, message.source);
            if (message.type == QLatin1String("unfinished") || message.translation.isEmpty())
                problems << what + QStringLiteral(" is not translated");
            else if (placeholders(message.translation) != placeholders(message.source))
                problems
                    << what + QStringLiteral(" fills in %1").arg(placeholders(message.translation).join(' '));
            else if (mnemonics(message.translation) != mnemonics(message.source))
                problems << what + QStringLiteral(" marks %1 mnemonics: \"%2\"")
                                       .arg(mnemonics(message.translation))
                                       .arg(message.translation);
            else if (compiled.translate(message.context.toUtf8(), message.source.toUtf8()) !=
                     message.translation)
                problems << what + QStringLiteral(" is not the program's");
            else if (!message.context.startsWith(QLatin1String("varnel::")) &&
                     (!qtLoaded ||
                      qt.translate(message.context.toUtf8(), message.source.toUtf8()) != message.translation))
                problems << what +
                                QStringLiteral(" is not worded as Qt's own: \"%1\"").arg(message.translation);
        }
        for (const auto& [context, source] : all)
            if (!present.count({context, source}))
                problems << QStringLiteral("%1: %2 \"%3\" is missing").arg(code, context, source);
    }
    // Every text of the design, in the one context every front end looks
    // it up in: a text lupdate never filed there would show in English.
    namespace design = varnel::design;
    std::vector<std::string_view> designTexts(design::kBoxAccessibleNames.begin(),
                                              design::kBoxAccessibleNames.end());
    designTexts.insert(designTexts.end(),
                       {design::kBoxAccessibleDescription, design::kLabelAccessibleDescription,
                        design::kLabelDescription, design::kNamedLabelDescription,
                        design::kMagnifierAccessibleDescription, design::kPickTaken, design::kPickCancelled,
                        design::kPickRefused});
    designTexts.insert(designTexts.end(),
                       {design::kClearRecent, design::kRemoveFromPalette, design::kStoreUnreadable,
                        design::kStoreNotSaved, design::kPaletteFull, design::kExportTitle,
                        design::kImportTitle, design::kImportFailed, design::kImportUnknownKind,
                        design::kExportFailed, design::kReferenceDescription, design::kSampleAnnouncement,
                        design::kPageHelp});
    designTexts.insert(designTexts.end(), design::kContrastVerdicts.begin(), design::kContrastVerdicts.end());
    for (const design::MenuEntry& entry : design::kLabelMenu)
        if (!entry.text.empty())
            designTexts.push_back(entry.text);
    for (const design::KeptEntry& entry : design::kKeptColoursMenu)
        designTexts.push_back(entry.text);
    designTexts.insert(designTexts.end(), design::kPaletteFileKinds.begin(), design::kPaletteFileKinds.end());
    designTexts.insert(designTexts.end(), design::kPaletteProblemTexts.begin(),
                       design::kPaletteProblemTexts.end());
    const QString designContext = QLatin1String(design::kTextContext);
    for (std::string_view english : designTexts) {
        const QString source = QString::fromUtf8(english.data(), qsizetype(english.size()));
        if (!all.count({designContext, source}))
            problems << QStringLiteral("%1 \"%2\" is in no translation").arg(designContext, source);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

void TranslationTest::labelMenu_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("path");
    for (const auto& [code, path] : translationFiles())
        QTest::newRow(qPrintable(code)) << code << path;
}

// The label's menu in each language, every entry it can hold (the picker's
// too, which a screen without picking leaves out, and the kept colours'
// submenus' last entries): each reached by a key of its own in its menu,
// the standard ones worded as Qt words them, and each menu whole on a small
// screen. A menu never shortens its entries: its widest one sets its width,
// and past the screen's edge the rest is lost. Half the width of an 800 x
// 600 screen leaves room for it on either side of the pointer, and for a
// submenu beside it.
void TranslationTest::labelMenu()
{
    QFETCH(QString, locale);
    QFETCH(QString, path);
    namespace design = varnel::design;
    const std::vector<Message> messages = readTs(path);
    const QString designContext = QLatin1String(design::kTextContext);

    // The menu and each submenu, in English: a key chooses within one.
    std::vector<std::vector<std::string_view>> menus(1);
    for (const design::MenuEntry& entry : design::kLabelMenu)
        if (!entry.text.empty())
            menus[0].push_back(entry.text);
    for (const design::KeptEntry& entry : design::kKeptColoursMenu)
        menus[0].push_back(entry.text);
    menus.push_back({design::kClearRecent});
    menus.push_back({design::kRemoveFromPalette});

    QStringList entries;
    QSet<QString> sources;
    for (const std::vector<std::string_view>& menu : menus) {
        QStringList keys;
        for (std::string_view english : menu) {
            const QString source = QString::fromUtf8(english.data(), qsizetype(english.size()));
            sources << source;
            const auto found = std::find_if(messages.begin(), messages.end(), [&](const Message& m) {
                return m.context == designContext && m.source == source;
            });
            QVERIFY2(found != messages.end(), qPrintable(QStringLiteral("no \"%1\"").arg(source)));
            const QString entry = found->translation;
            entries << entry;
            if (mnemonics(entry) == 0)
                continue;
            const QString key = QKeySequence::mnemonic(entry).toString();
            QVERIFY2(!keys.contains(key),
                     qPrintable(QStringLiteral("\"%1\" shares its key %2").arg(entry, key)));
            keys << key;
        }
    }
    // A text with a key of its own is an entry of one of these menus.
    for (const Message& message : messages)
        if (message.context == designContext && mnemonics(message.source) > 0)
            QVERIFY2(sources.contains(message.source),
                     qPrintable(QStringLiteral("\"%1\" is in no menu known here").arg(message.source)));

    // Copy and Select All in Qt's own words, as in the boxes' menu.
    speak(locale);
    for (const Message& message : readTs(path))
        if (message.source == QLatin1String("&Copy") || message.source == QLatin1String("Select All"))
            QCOMPARE(message.translation,
                     QCoreApplication::translate("QLineEdit", qPrintable(message.source)));

    varnel::qt::Form1 window;
    window.show();
    auto* label = qobject_cast<varnel::qt::CodeLabel*>(window.label());
    QVERIFY(label);
    std::unique_ptr<QMenu> menu(label->openMenu(label->mapToGlobal(QPoint(0, 0))));
    menu->setAttribute(Qt::WA_DeleteOnClose, false);
    const QFontMetrics metrics = menu->fontMetrics();
    const auto advance = [&](QString text) {
        return metrics.horizontalAdvance(text.remove(QLatin1Char('&')));
    };
    int widestShown = 0;
    for (const QAction* action : menu->actions())
        widestShown = std::max(widestShown, advance(action->text()));
    // What the menu adds around its widest text: margins, icon, shortcut.
    const int around = menu->sizeHint().width() - widestShown;
    for (const QString& entry : entries) {
        const int width = advance(entry) + around;
        QVERIFY2(width <= 400,
                 qPrintable(QStringLiteral("with \"%1\" the menu is %2 px wide").arg(entry).arg(width)));
    }
    menu->close();
}

void TranslationTest::tooltips_data()
{
    labelMenu_data();
}

// What the program shows as a tooltip, in each language: a tooltip of plain
// text never wraps, so one wider than the screen loses its end. Each line
// must fit an 800 px screen, with the tooltip's frame.
void TranslationTest::tooltips()
{
    QFETCH(QString, locale);
    speak(locale);
    // The label's at its widest: two contrasts of seven characters, and the
    // longest name CSS has.
    const QStringList widest{"21.00:1", "11.00:1", "lightgoldenrodyellow"};
    const struct {
        std::string_view english;
        int arguments;
    } shown[] = {
        {varnel::design::kPickRefused, 0},
        {varnel::design::kLabelDescription, 2},
        {varnel::design::kNamedLabelDescription, 3},
    };
    const QFontMetrics metrics(QToolTip::font());
    for (const auto& [english, arguments] : shown) {
        QString text = QCoreApplication::translate(varnel::design::kTextContext, english.data());
        for (int i = 0; i < arguments; ++i)
            text = text.arg(widest[i]);
        QVERIFY2(text != QLatin1String(english.data()) || locale.startsWith(QLatin1String("en")),
                 english.data());
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            const int width = metrics.horizontalAdvance(line) + 20;
            QVERIFY2(width <= 800, qPrintable(QStringLiteral("\"%1\" is %2 px wide").arg(line).arg(width)));
        }
    }
    // With a reference, the label's own tooltip at its widest: the longest
    // name, and each verdict in turn (FAFAD2 against black, 666666, 888888
    // and white), while what a screen reader hears stays one line.
    varnel::qt::Form1 window;
    auto* label = static_cast<varnel::qt::CodeLabel*>(window.label());
    const auto typeMix = [&](const QStringList& values) {
        for (varnel::Channel c : varnel::AllChannels) {
            window.box(c)->selectAll();
            window.box(c)->insert(values[static_cast<int>(c)]);
        }
    };
    for (const char* grey : {"0", "102", "136", "255"}) {
        typeMix({grey, grey, grey});
        label->setReference();
        typeMix({"250", "250", "210"});
        const QString tip = label->toolTip();
        QVERIFY2(tip.count(QLatin1Char('\n')) == 1, qPrintable(tip));
        QVERIFY(!label->accessibleDescription().contains(QLatin1Char('\n')));
        for (const QString& line : tip.split(QLatin1Char('\n'))) {
            const int width = metrics.horizontalAdvance(line) + 20;
            QVERIFY2(width <= 800, qPrintable(QStringLiteral("\"%1\" is %2 px wide").arg(line).arg(width)));
        }
    }
}

namespace {

// The window as drawn in a language, with a value in each box.
QImage drawnIn(const QString& locale)
{
    speak(locale);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    varnel::qt::Form1 window;
    // Short values, so that a box drawing its digits flush left would show.
    const QStringList values{"7", "25", "1"};
    for (varnel::Channel c : varnel::AllChannels)
        QTest::keyClicks(window.box(c), values[static_cast<int>(c)]);
    return window.grab().toImage();
}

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

void TranslationTest::rightToLeft_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("Arabic") << "ar_EG";
    QTest::newRow("Hebrew") << "he_IL";
}

// Qt's Arabic and Hebrew texts turn the layout right to left. The window
// keeps its designed layout (red on the left, digits flush right, the code
// reading left to right); the label's menu follows the direction, and its
// English entries still read as written.
void TranslationTest::rightToLeft()
{
    QFETCH(QString, locale);
    const QImage english = drawnIn(QStringLiteral("en_US"));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    const QImage drawn = drawnIn(locale);
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    QVERIFY(drawn == english);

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
