// The four scene pictures fill the playing area one over another: the house,
// the bathroom and the end screen must hide everything beneath them, while the
// boss picture, the top layer, must let the scene beneath show around him.

#include "Picture.h"

#include <QImage>
#include <QPixmap>
#include <QString>
#include <gtest/gtest.h>
#include <ostream>

namespace {

struct Scene {
    const char* name;
    bool coversTheScene;
};

std::ostream& operator<<(std::ostream& out, const Scene& s) {
    return out << s.name;
}

struct Coverage {
    double opaque = 0;      // share of pixels with alpha 255
    double transparent = 0; // share of pixels with alpha 0
};

Coverage coverage(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    long opaque = 0;
    long clear = 0;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            const int a = qAlpha(line[x]);
            opaque += a == 255;
            clear += a == 0;
        }
    }
    const double all = double(argb.width()) * argb.height();
    return {opaque / all, clear / all};
}

class ScenePicture : public ::testing::TestWithParam<Scene> {
protected:
    static QString resource(const Scene& s) {
        return QString(":/art/scene/%1.svg").arg(QString::fromLatin1(s.name));
    }
};

TEST_P(ScenePicture, DeclaresTheSceneSize) {
    EXPECT_EQ(mrkuz::ui::ownSize(resource(GetParam())), QSize(745, 486));
}

TEST_P(ScenePicture, CoversTheSceneOrLeavesGapsAsItsLayerRequires) {
    const Scene& s = GetParam();
    for (const qreal ratio : {1.0, 2.0}) {
        const QPixmap pixmap = mrkuz::ui::rasterise(resource(s), QSize(745, 486), ratio);
        ASSERT_EQ(pixmap.size(), QSize(745, 486) * ratio);
        const Coverage c = coverage(pixmap.toImage());
        if (s.coversTheScene) {
            EXPECT_EQ(c.opaque, 1.0) << s.name << " at " << ratio << "x";
        } else {
            EXPECT_GT(c.transparent, 1.0 / 3) << s.name << " at " << ratio << "x";
            EXPECT_GE(c.opaque, 0.2) << s.name << " at " << ratio << "x";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(MainWindow, ScenePicture,
                         ::testing::Values(Scene{"ImageDom", true}, Scene{"ImageWC", true},
                                           Scene{"ImageKoniec", true}, Scene{"ImageBoss", false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
