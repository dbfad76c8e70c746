#include "Pictures.h"

#include "Picture.h"

#include <stdexcept>

namespace mrkuz::ui {

PictureStore::PictureStore(qreal devicePixelRatio) : dpr_(devicePixelRatio) {
    for (const SceneObject& o : kSceneObjects)
        if (const auto resource = ownPicture(o.obj))
            ownSizes_[index(o.obj)] = mrkuz::ui::ownSize(*resource);
}

const QPixmap& PictureStore::pixmap(Obj picture, QSize size) {
    const auto key = std::make_tuple(picture, size.width(), size.height());
    auto it = cache_.find(key);
    if (it == cache_.end()) {
        // A picture that cannot be read (a build without it) shows nothing
        // rather than stopping the game; the art tests keep every one there.
        QPixmap pixmap;
        try {
            pixmap = rasterise(*ownPicture(picture), size, dpr_);
        } catch (const std::runtime_error&) {
        }
        it = cache_.emplace(key, std::move(pixmap)).first;
    }
    return it->second;
}

std::optional<Obj> pictureHeldBy(Obj control, const GameState& state) {
    if (const auto& copy = state.pictureOf[index(control)])
        return copy;
    if (ownPicture(control))
        return control;
    return std::nullopt;
}

ControlView viewOf(const Control& control, const GameState& state, const PictureStore& pictures) {
    ControlView view;
    view.picture = pictureHeldBy(control.obj, state);
    view.drawn = state.isShown(control.obj) && view.picture.has_value();
    view.rect = control.box;
    if (control.obj == Obj::ImageKuz)
        view.rect.moveTopLeft({state.heroX, state.heroTop});
    if (control.display == Display::AutoSized && view.picture) {
        const QSize own = pictures.ownSize(*view.picture);
        if (own.width() > 0 && own.height() > 0)
            view.rect.setSize(own);
    }
    return view;
}

} // namespace mrkuz::ui
