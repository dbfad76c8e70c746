#include "PixelTransport.h"

#include "OpeningView.h"
#include "ViewSizes.h"

#include <QtGlobal>

namespace mrkuz {

bool opensLarge(const Options& options, const Settings& settings) {
    const OpeningView view = openingView(options, settings);
    return view.fullScreen || view.percent == kLargestView;
}

void choosePixelTransport(bool large) {
    // (Qt reads only whether the variable is set, whatever its value.)
    if (!large && !qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
}

} // namespace mrkuz
