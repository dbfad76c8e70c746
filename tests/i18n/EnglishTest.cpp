// The game in English: every remark, menu, dialog and spoken text has its
// translation, each translated text fits the control that shows it at 100 %,
// and the language can be switched mid-game.
#include "AboutBox.h"
#include "Announcer.h"
#include "Fonts.h"
#include "KeysDialog.h"
#include "Language.h"
#include "Layout.h"
#include "MainForm.h"
#include "OKBottomDlg.h"
#include "PauseOverlay.h"
#include "Reklama.h"
#include "Remarks.h"
#include "ShownGame.h"
#include "ShownRemarks.h"
#include "Spoken.h"
#include "SpokenStatus.h"
#include "StatusPanel.h"
#include "ThingMarker.h"

#include <QAbstractTextDocumentLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QtTest>
#include <memory>
#include <sys/stat.h>

using namespace mrkuz;
using namespace mrkuz::ui;

namespace {

// The cases that run in each language.
void inBothLanguages() {
    QTest::addColumn<Language>("language");
    QTest::newRow("Polish") << Language::Polish;
    QTest::newRow("English") << Language::English;
}

QString utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Every item of a menu and of its submenus, as "caption" lines; separators
// and the language's own names left out.
void collect(const QMenu* menu, QStringList& out) {
    for (const QAction* a : menu->actions()) {
        if (a->isSeparator())
            continue;
        out << a->text();
        if (a->menu())
            collect(a->menu(), out);
    }
}

// The letters that the captions of one menu mark with '&' are all different.
QString clashingMnemonic(const QMenu* menu) {
    QSet<QChar> used;
    for (const QAction* a : menu->actions()) {
        const QString text = a->text().section(u'\t', 0, 0);
        const qsizetype at = text.indexOf(u'&');
        if (at < 0 || at + 1 >= text.size())
            continue;
        const QChar letter = text[at + 1].toLower();
        if (used.contains(letter))
            return text;
        used.insert(letter);
        if (a->menu())
            if (QString clash = clashingMnemonic(a->menu()); !clash.isEmpty())
                return clash;
    }
    return {};
}

// The part of the status bar the remark may take: from its place to the
// leftmost picture of the inventory and the status icons.
int roomForTheRemark() {
    int left = kStatusBarSize.width();
    for (auto layers : {statusLayersBelowText(), statusLayersAboveText()})
        for (const Control& c : layers)
            left = std::min(left, c.box.left());
    return left - kLabelTekstPlace.x();
}

} // namespace

class EnglishTest : public QObject, test::ShownGame {
    Q_OBJECT

    // Makes the rules' status text `text`, as a rule would, and lets the
    // window show it (a tick of the clock mirrors the state).
    void remark(std::string_view text) {
        state().statusText = std::string(text);
        ++state().remarks;
        session->apply(event::ClockTick{});
    }
    QString shownText() const { return form->statusBar()->statusText()->text(); }
    void toEnglish() {
        QVERIFY(form->setLanguage(Language::English));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }

private slots:
    void init() { QVERIFY(showMainForm()); }
    void cleanup() {
        if (form)
            form->setLanguage(Language::Polish);
        form.reset();
    }

    void everyRemarkOfTheRulesHasAnEnglishTranslation() {
        const auto remarks = everyRemark();
        QVERIFY(remarks.size() > 20);
        QStringList marked;
        for (const char* text : translatedRemarks())
            marked << QString::fromUtf8(text);
        toEnglish();
        for (std::string_view polish : remarks) {
            QVERIFY2(marked.contains(utf8(polish)), std::string(polish).c_str());
            const QString english = shownRemark(polish);
            QVERIFY2(!english.isEmpty() && english != utf8(polish), std::string(polish).c_str());
        }
        QCOMPARE(marked.size(), static_cast<qsizetype>(remarks.size()));
    }

    // Each English remark ends before the first picture of the inventory, as
    // the window draws it at 100 %.
    void everyEnglishRemarkFitsTheStatusBarBeforeTheInventory() {
        toEnglish();
        const int room = roomForTheRemark();
        QLabel* label = form->statusBar()->statusText();
        for (std::string_view polish : everyRemark()) {
            remark(polish);
            QCOMPARE(shownText(), shownRemark(polish));
            QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(shownText()),
                     qPrintable(shownText()));
            QVERIFY2(label->width() <= room, qPrintable(QStringLiteral("%1: %2 pixels, room for %3")
                                                            .arg(shownText())
                                                            .arg(label->width())
                                                            .arg(room)));
        }
    }

    // English is taken only from the file as the build made it; without it,
    // or with it changed in any way, English cannot be chosen and the texts
    // stay Polish.
    void aTranslationNotAsBuiltIsRefusedAndTheTextsStayPolish_data() {
        QTest::addColumn<QString>("done");
        QTest::addColumn<Translations::Fault>("fault");
        QTest::newRow("as built") << "as built" << Translations::Fault::None;
        QTest::newRow("missing") << "missing" << Translations::Fault::Unreadable;
        QTest::newRow("a folder in its place") << "folder" << Translations::Fault::Unreadable;
        QTest::newRow("a FIFO in its place") << "fifo" << Translations::Fault::Unreadable;
        QTest::newRow("200 bytes flipped after the header")
            << "flip 28 200" << Translations::Fault::Damaged;
        QTest::newRow("200 bytes flipped in the middle")
            << "flip 9000 200" << Translations::Fault::Damaged;
        QTest::newRow("its last byte flipped") << "flip -1 1" << Translations::Fault::Damaged;
        QTest::newRow("one byte short") << "cut 1" << Translations::Fault::Damaged;
        QTest::newRow("one byte more") << "grow 1" << Translations::Fault::Damaged;
    }
    void aTranslationNotAsBuiltIsRefusedAndTheTextsStayPolish() {
        QFETCH(QString, done);
        QFETCH(Translations::Fault, fault);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString qm = dir.filePath(QStringLiteral("mrkuz_en.qm"));
        QFile built(Translations().file(Language::English));
        QVERIFY(built.open(QIODevice::ReadOnly));
        QByteArray bytes = built.readAll();
        QVERIFY(bytes.size() > 9200);
        const QStringList words = done.split(u' ');
        if (words[0] == u"folder") {
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("mrkuz_en.qm")));
        } else if (words[0] == u"fifo") {
            QCOMPARE(::mkfifo(QFile::encodeName(qm).constData(), 0600), 0);
        } else if (words[0] != u"missing") {
            if (words[0] == u"flip") {
                const qsizetype start = (words[1].toInt() + bytes.size()) % bytes.size();
                for (qsizetype i = start; i < start + words[2].toInt(); ++i)
                    bytes[i] = static_cast<char>(~bytes[i]);
            } else if (words[0] == u"cut") {
                bytes.chop(words[1].toInt());
            } else if (words[0] == u"grow") {
                bytes.append(words[1].toInt(), '\0');
            }
            QFile copy(qm);
            QVERIFY(copy.open(QIODevice::WriteOnly));
            QCOMPARE(copy.write(bytes), bytes.size());
        }
        Translations translations(dir.path());
        QCOMPARE(translations.file(Language::English), qm);
        const bool whole = fault == Translations::Fault::None;
        QCOMPARE(translations.available(Language::English), whole);
        QCOMPARE(translations.fault(Language::English), fault);
        QCOMPARE(translations.use(Language::English), whole);
        QCOMPARE(translations.current(), whole ? Language::English : Language::Polish);
        QCOMPARE(shownRemark("Pora na śniadanie !"),
                 whole ? QStringLiteral("Time for breakfast!")
                       : QString::fromUtf8("Pora na śniadanie !"));
        QVERIFY(translations.use(Language::Polish));
        // Where the file is as built, the menu offers both.
        QVERIFY(form->findChild<QAction*>("JezykEnglish")->isEnabled());
    }

    void theMenusReadInEnglishWithTheirShortcuts() {
        toEnglish();
        QStringList bar, items, popup;
        for (const QAction* a : form->menuBar()->actions()) {
            bar << a->text();
            collect(a->menu(), items);
        }
        collect(form->popupMenu(), popup);
        QCOMPARE(bar, QStringList({"&Game", "&View", "&Help"}));
        QCOMPARE(items.join(u'|'),
                 QString::fromUtf8(
                     "&Start|&Pause|S&ound|&Volume|25 %|50 %|75 %|100 %|&Audio Guide|"
                     "Goal &Beacon|&Time|&5 minutes|&7.5 minutes|&10 minutes|&No limit|&Quit|"
                     "100 %|150 %|200 %|300 %|&Largest|Zoom &In\tCtrl++|"
                     "Zoom &Out\tCtrl+-|&Full Screen|&Język / Language|Polski|"
                     "English|&Help|&Keys|&About"));
        QCOMPARE(popup, QStringList({"Start", "Use", "Help", "Quit"}));
        // The keys stay those of the game.
        QCOMPARE(form->findChild<QAction*>("Zakocz2")->shortcut(),
                 QKeySequence(Qt::CTRL | Qt::Key_Q));
        QCOMPARE(form->findChild<QAction*>("Dzwiek1")->shortcut(), QKeySequence(Qt::Key_M));
    }

    void noTwoItemsOfAMenuShareTheirUnderlinedLetter_data() { inBothLanguages(); }
    void noTwoItemsOfAMenuShareTheirUnderlinedLetter() {
        QFETCH(Language, language);
        QVERIFY(form->setLanguage(language));
        for (const QAction* a : form->menuBar()->actions())
            QVERIFY2(clashingMnemonic(a->menu()).isEmpty(),
                     qPrintable(clashingMnemonic(a->menu())));
    }

    // The language changes mid-game at once, the remark on the screen
    // included, and the game goes on where it was.
    void switchingMidGameShowsTheSameGameInTheOtherLanguage() {
        remark("Nareście jakaś wskazówka !");
        const int timeLeft = state().timeLeft;
        const int heroX = state().heroX;
        const unsigned remarks = state().remarks;
        QCOMPARE(form->findChild<QAction*>("JezykPolski")->isChecked(), true);

        form->findChild<QAction*>("JezykEnglish")->trigger();
        QCOMPARE(form->language(), Language::English);
        QCOMPARE(shownText(), QStringLiteral("At last, a clue!"));
        QCOMPARE(form->statusBar()->statusText()->accessibleName(), shownText());
        QCOMPARE(form->findChild<QMenu*>("Gra1")->title(), QStringLiteral("&Game"));
        QVERIFY(form->findChild<QAction*>("JezykEnglish")->isChecked());
        QCOMPARE(state().timeLeft, timeLeft);
        QCOMPARE(state().heroX, heroX);
        QCOMPARE(state().remarks, remarks);
        QCOMPARE(state().statusText, std::string("Nareście jakaś wskazówka !"));

        form->findChild<QAction*>("JezykPolski")->trigger();
        QCOMPARE(form->language(), Language::Polish);
        QCOMPARE(shownText(), QString::fromUtf8("Nareście jakaś wskazówka !"));
        QCOMPARE(form->findChild<QMenu*>("Gra1")->title(), QStringLiteral("&Gra"));
        QCOMPARE(state().remarks, remarks);
    }

    // What the screen reader hears: the remarks, the things, the places and
    // the time, in English once English is chosen.
    void theScreenReaderHearsEnglish() {
        QStringList said;
        connect(form->spoken().announcer(), &Announcer::said, this,
                [&](const QString& text) { said << text; });
        toEnglish();
        remark("Pora na śniadanie !");
        QCOMPARE(said.value(0), QStringLiteral("Time for breakfast!"));
        QCOMPARE(thingName(Obj::ImageDisk), QStringLiteral("diskette"));
        QCOMPARE(thingName(Obj::ImageCzajnik), QStringLiteral("kettle"));
        QCOMPARE(timeLeftSaid(state()), QStringLiteral("%1 s left").arg(state().timeLeft));
        QCOMPARE(loadSaid(state()), QStringLiteral("I'm carrying nothing"));
        QCOMPARE(placeSaid(state()), QStringLiteral("ground floor, hall"));
        QCOMPARE(sceneName(state()), QStringLiteral("house"));
        QCOMPARE(form->statusBar()->timeBar()->accessibleName(), QStringLiteral("Time"));
        // The menu's switches say what they did in English too.
        said.clear();
        form->findChild<QAction*>("DzwiekiOrientacyjne")->trigger();
        QCOMPARE(said.value(0), QStringLiteral("Audio guide on"));
        form->findChild<QAction*>("Dzwiek1")->trigger();
        QCOMPARE(said.value(1), QStringLiteral("Sound off"));
        // A thing in the inventory is named in English on its slot.
        state().shown[index(Obj::ImageTemp)] = true;
        state().pictureOf[index(Obj::ImageTemp)] = Obj::ImageDisk;
        session->apply(event::ClockTick{});
        QCOMPARE(loadSaid(state()), QStringLiteral("I'm carrying: diskette"));
        const auto markers = form->spoken().markers();
        QVERIFY(std::any_of(markers.begin(), markers.end(), [](const ThingMarker* m) {
            return m->isVisible() && m->accessibleName() == QStringLiteral("diskette");
        }));
    }

    void thePauseVeilsWordsFitItsBox_data() { inBothLanguages(); }
    void thePauseVeilsWordsFitItsBox() {
        QFETCH(Language, language);
        QVERIFY(form->setLanguage(language));
        // The box of the words: 340 pixels wide, in the middle of the scene.
        QVERIFY(QFontMetrics(sansFont(40, true)).horizontalAdvance(PauseOverlay::title()) <= 340);
        QVERIFY(QFontMetrics(sansFont(15)).horizontalAdvance(PauseOverlay::hint()) <= 340);
        if (language == Language::English) {
            QCOMPARE(PauseOverlay::title(), QStringLiteral("Paused"));
            QCOMPARE(form->pauseOverlay()->accessibleName(), QStringLiteral("Paused"));
        }
    }

    // The list of keys, switched to English while open: every row in
    // English, each text within its column, the table without scrolling.
    void theKeysListReadsInEnglishWithinItsColumns() {
        KeysDialog keys(form.get());
        keys.show();
        QVERIFY(QTest::qWaitForWindowExposed(&keys));
        toEnglish();
        QCOMPARE(keys.windowTitle(), QStringLiteral("Keys"));
        auto* table = keys.findChild<QTableWidget*>("KeyTable");
        QVERIFY(table);
        QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("Key"));
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Left and right arrows"));
        QCOMPARE(table->rowCount(), static_cast<int>(KeysDialog::rows().size()));
        QTest::qWait(50); // the dialog takes its new size
        for (int row = 0; row < table->rowCount(); ++row)
            for (int column = 0; column < 2; ++column) {
                const QString text = table->item(row, column)->text();
                QVERIFY2(table->fontMetrics().horizontalAdvance(text) < table->columnWidth(column),
                         qPrintable(text));
            }
        QCOMPARE(table->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(table->verticalScrollBar()->maximum(), 0);
    }

    // The three dialogs, made in Polish and then switched, and made anew in
    // English: their texts in English, each in its box.
    void theDialogsShowTheirTextsInEnglishWithinTheirBoxes_data() {
        QTest::addColumn<bool>("madeInEnglish");
        QTest::newRow("switched") << false;
        QTest::newRow("made in English") << true;
    }
    void theDialogsShowTheirTextsInEnglishWithinTheirBoxes() {
        QFETCH(bool, madeInEnglish);
        if (madeInEnglish)
            toEnglish();
        TAboutBox about;
        TReklama advert(&about);
        TOKBottomDlg description;
        if (!madeInEnglish)
            toEnglish();

        QCOMPARE(about.windowTitle(), QStringLiteral("About"));
        QCOMPARE(advert.windowTitle(), QStringLiteral("Advertisement"));
        QCOMPARE(description.windowTitle(), QStringLiteral("About the Game"));

        // The description: every line in English, the whole within the box.
        const QStringList lines = description.Memo1->toPlainText().split(u'\n');
        QCOMPARE(lines.size(), 24);
        QCOMPARE(lines.first(), QStringLiteral("About the game"));
        description.present();
        QVERIFY(QTest::qWaitForWindowExposed(&description));
        QTextDocument* doc = description.Memo1->document();
        qreal height = 2 * doc->documentMargin();
        for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
            height += doc->documentLayout()->blockBoundingRect(block).height();
        QVERIFY2(height <= description.Memo1->viewport()->height(),
                 qPrintable(QStringLiteral("%1 pixels of text in a box %2 high")
                                .arg(height)
                                .arg(description.Memo1->viewport()->height())));
        description.hide();

        // The About box: the line in its box of 127 pixels, the button's
        // caption beside its glyph.
        QCOMPARE(about.Label1->text(), QStringLiteral("Adventure game, Freeware"));
        QCOMPARE(about.Label1->geometry(), QRect(112, 64, 127, about.Label1->height()));
        QVERIFY(about.Label1->fontMetrics().horizontalAdvance(about.Label1->text()) <= 127);
        QCOMPARE(about.BitBtn2->text(), QStringLiteral("Advert"));
        for (QPushButton* button : {about.BitBtn1, about.BitBtn2})
            QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) +
                             button->iconSize().width() + 16 <=
                         button->width(),
                     qPrintable(button->text()));

        // The advertisement: each line centred on its column, right of the
        // picture and inside the bevel.
        const QRect column(advert.Image1->geometry().right() + 1, advert.Bevel1->y(),
                           advert.Bevel1->geometry().right() - advert.Image1->geometry().right(),
                           advert.Bevel1->height());
        for (QLabel* label :
             {advert.Label1, advert.Label2, advert.Label3, advert.Label4, advert.Label5,
              advert.Label6, advert.Label7, advert.Label8, advert.Label9}) {
            QVERIFY2(column.contains(label->geometry()), qPrintable(label->text()));
            QVERIFY(qAbs(label->geometry().center().x() - TReklama::ColumnMiddle) <= 1);
        }
        QCOMPARE(advert.Label2->text(), QStringLiteral("Computer services"));
    }
};

QTEST_MAIN(EnglishTest)
#include "EnglishTest.moc"
