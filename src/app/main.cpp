// Mr Kuz: get ready for work and leave the house before the time runs out.
#include "AboutBox.h"
#include "MainForm.h"
#include "OKBottomDlg.h"
#include "Reklama.h"
#include "SdlCuePlayer.h"
#include "SoundDir.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("MrKuz"));

    mrkuz::SdlCuePlayer sound;
    mrkuz::ui::MessageBoxReporter errorBox;
    // The sound folder lies beside the real program file, wherever a link to
    // it was started from.
    const std::string program = QCoreApplication::applicationFilePath().toStdString();
    mrkuz::ui::TMainForm mainForm(sound, errorBox, mrkuz::soundDirFor(program));

    mrkuz::ui::TAboutBox aboutBox;
    mrkuz::ui::TReklama reklama(&aboutBox);
    aboutBox.setAdvertisement(&reklama);
    mrkuz::ui::TOKBottomDlg okBottomDlg;
    mainForm.setDialogs([&] { okBottomDlg.present(); }, [&] { aboutBox.present(); });

    mainForm.show();
    return app.exec();
}
