/*
 * Moves a sheet to the device's height inside one animation block and hands back the origin read
 * beforehand; a null sheet gives a default point and starts no animation.
 */
#include "screens/shop/SheetLift.h"

#include "app/ui/CustomUIActionSheetViewController.h"
#include "platform/ui/Device.h"
#include "platform/ui/View.h"

platform::Point SheetLift::raise(platform::View* sheet, double phoneY, double tabletY)
{
    if (!sheet)
        return {};
    const platform::Rect frame = sheet->frame();
    const double y = platform::Device::isPad() ? tabletY : phoneY;
    platform::View::beginAnimations(CustomUIActionSheetViewController::kPresentAnimation);
    sheet->setFrame({frame.origin.x, y, frame.size.width, frame.size.height});
    platform::View::commitAnimations();
    return frame.origin;
}
