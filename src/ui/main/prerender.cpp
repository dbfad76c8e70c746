// mrkuz-prerender OUTDIR: rasterises, at build time, the pictures the program
// shows, at each size it shows them at and at pixel ratios 1 and 2, with the
// very function the program would use (rasterise). For every drawing under
// :/art/ it writes OUTDIR/<folder>/<Name>@<ratio>x.pic (one the program never
// shows gets a file with nothing in it), the file prepared() reads, and
// OUTDIR/own-sizes.txt, the list PictureStore reads. PictureFile.h describes
// the file format.
#include "Picture.h"
#include "PictureFile.h"
#include "Pictures.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <vector>

namespace {

// The pictures outside the main window's controls, each at the sizes and
// ratios the program asks for. Should one drift from what the program asks,
// the program rasterises it itself: slower, never wrong.
struct Extra {
    const char* resource;
    std::vector<QSize> sizes;
    std::vector<int> ratios;
};
const Extra kExtras[] = {
    {":/art/icon/mrkuz.svg", {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}}, {1}},
    {":/art/dialogs/AboutBitBtn1.svg", {{18, 18}}, {1, 2}},
    {":/art/dialogs/AboutBitBtn2.svg", {{20, 20}}, {1, 2}},
    {":/art/dialogs/ReklamaBitBtn1.svg", {{16, 16}}, {1, 2}},
    {":/art/dialogs/AboutStrip.svg", {{60, 2700}}, {1, 2}},
    {":/art/dialogs/ReklamaImage1.svg", {}, {1, 2}}, // at its own size
};

bool write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // An unchanged file keeps its time, so the resources are not rebuilt.
    if (file.open(QIODevice::ReadOnly) && file.readAll() == bytes)
        return true;
    file.close();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "mrkuz-prerender: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// A large picture that covers its whole box (the house, the bathroom, the
// end screen) has no use for its alpha channel. The house, under every frame
// of the game, keeps the window's own 32 bits a pixel, so that drawing it is a
// plain copy (a picture of another format is converted pixel by pixel at
// every paint, on a pool of threads). The others, seen for a while at most,
// keep 16 bits a pixel, dithered: half the memory, and the eye sees no
// difference in flat cartoon colours.
QImage compact(const QString& resource, QImage image) {
    constexpr qsizetype kLarge = 100'000; // pixels
    if (qsizetype(image.width()) * image.height() < kLarge)
        return image;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 255)
                return image;
    }
    if (resource == *mrkuz::ui::ownPicture(mrkuz::Obj::ImageDom))
        return image.convertToFormat(QImage::Format_RGB32);
    return image.convertToFormat(QImage::Format_RGB16, Qt::DiffuseDither);
}

QByteArray pictureFile(const QString& resource, const std::vector<QSize>& sizes, int ratio) {
    std::vector<mrkuz::ui::picturefile::Picture> pictures;
    for (QSize size : sizes)
        pictures.push_back(
            {size, compact(resource, mrkuz::ui::rasterise(resource, size, ratio).toImage())});
    return mrkuz::ui::picturefile::encode(pictures);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: mrkuz-prerender OUTDIR\n");
        return 2;
    }
    const QString outDir = QString::fromLocal8Bit(argv[1]);

    using namespace mrkuz;
    using namespace mrkuz::ui;
    // resource -> ratio -> sizes
    std::map<QString, std::map<int, std::vector<QSize>>> wanted;
    QDirIterator art(QStringLiteral(":/art"), {QStringLiteral("*.svg")}, QDir::Files,
                     QDirIterator::Subdirectories);
    while (art.hasNext())
        wanted[art.next()];
    const auto want = [&](const QString& resource, int ratio, QSize size) {
        auto& sizes = wanted[resource][ratio];
        if (std::find(sizes.begin(), sizes.end(), size) == sizes.end())
            sizes.push_back(size);
    };

    PictureStore own(1.0);
    QByteArray ownSizes;
    for (const SceneObject& o : kSceneObjects)
        if (ownPicture(o.obj)) {
            const QSize size = own.ownSize(o.obj);
            ownSizes += QByteArray(o.name.data(), qsizetype(o.name.size())) + ' ' +
                        QByteArray::number(size.width()) + ' ' + QByteArray::number(size.height()) +
                        '\n';
        }
    for (const auto& [picture, size] : picturesOfTheWindow(own))
        for (int ratio : {1, 2})
            want(*ownPicture(picture), ratio, size);
    for (const Extra& extra : kExtras) {
        const QString resource = QString::fromLatin1(extra.resource);
        std::vector<QSize> sizes = extra.sizes;
        if (sizes.empty())
            sizes.push_back(ownSize(resource));
        for (int ratio : extra.ratios)
            for (QSize size : sizes)
                want(resource, ratio, size);
    }

    const QString prefix = QStringLiteral(":/pictures/");
    bool ok = write(outDir + QStringLiteral("/own-sizes.txt"), ownSizes);
    for (const auto& [resource, byRatio] : wanted)
        for (int ratio : {1, 2}) {
            const auto sizes = byRatio.find(ratio);
            const QString path = outDir + '/' + preparedFile(resource, ratio).mid(prefix.size());
            ok = write(path,
                       pictureFile(resource,
                                   sizes == byRatio.end() ? std::vector<QSize>{} : sizes->second,
                                   ratio)) &&
                 ok;
        }
    return ok ? 0 : 1;
}
