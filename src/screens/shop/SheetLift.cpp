#include "screens/shop/SheetLift.h"

#include "app/VuroOnlineAppDelegate.h"
#include "app/ui/CustomUIActionSheetViewController.h"
#include "platform/ui/Device.h"
#include "platform/ui/View.h"

#include <algorithm>

platform::Point SheetLift::raise(platform::View* sheet, double phoneY, double tabletY)
{
    if (!sheet)
        return {};
    const platform::Rect frame = sheet->frame();
    // Never under the top bar: the sheet's rim and title stay in sight.
    const double lowest = VuroOnlineAppDelegate::barHeight() + kGapUnderBar;
    const double y = std::max(platform::Device::isPad() ? tabletY : phoneY, lowest);
    platform::View::beginAnimations(CustomUIActionSheetViewController::kPresentAnimation);
    sheet->setFrame({frame.origin.x, y, frame.size.width, frame.size.height});
    platform::View::commitAnimations();
    return frame.origin;
}
