#include "screens/shop/SheetLift.h"

#include "app/ui/CustomUIActionSheetViewController.h"
#include "platform/ui/Device.h"
#include "platform/ui/View.h"

platform::Point SheetLift::raise(platform::View* sheet, double phoneY, double tabletY)
{
    if (!sheet)
        return {};
    const platform::Rect frame = sheet->frame();
    platform::View::beginAnimations(CustomUIActionSheetViewController::kPresentAnimation);
    sheet->setFrame({frame.origin.x, platform::Device::isPad() ? tabletY : phoneY, frame.size.width, frame.size.height});
    platform::View::commitAnimations();
    return frame.origin;
}
