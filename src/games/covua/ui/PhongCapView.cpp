/*
 * Shows four promotion buttons in the user's colour and passes the pressed one on as a piece code.
 * The chess table is looked up through GameController both when the picker appears and when a
 * button is pressed, so the picker holds no pointer to it. Each action method ends in choose(),
 * which closes the sheet and then hands over the code.
 */
#include "games/covua/ui/PhongCapView.h"

#include "app/ScreenRegistry.h"
#include "app/Util.h"
#include "games/common/ui/GameController.h"
#include "games/covua/network/CoVuaCommand.h"
#include "games/covua/ui/CoVuaView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"

namespace {

std::shared_ptr<CoVuaView> chessTable()
{
    // Null when the screen found is not a CoVuaView, so callers test the result.
    return std::dynamic_pointer_cast<CoVuaView>(GameController::screenOfGameId(CoVuaCommand::kGameId));
}

} // namespace

const platform::InterfaceTable& PhongCapView::phongCapInterfaceTable()
{
    static const platform::InterfaceTable table
        = platform::InterfaceTable("PhongCapView", &CustomUIActionSheetViewController::customUIActionSheetInterfaceTable())
              .outlet("btnXe", &PhongCapView::m_btnXe)
              .outlet("btnNgua", &PhongCapView::m_btnNgua)
              .outlet("btnTuong", &PhongCapView::m_btnTuong)
              .outlet("btnHau", &PhongCapView::m_btnHau)
              .outlet("imgPanel", &PhongCapView::m_imgPanel)
              .action("doSetKnight", &PhongCapView::doSetKnight)
              .action("dosSetBishop", &PhongCapView::dosSetBishop)
              .action("doSetRoot", &PhongCapView::doSetRoot)
              .action("doSetQueen", &PhongCapView::doSetQueen);
    return table;
}

void PhongCapView::viewDidLoad()
{
    CustomUIActionSheetViewController::viewDidLoad();
    if (m_imgPanel)
        m_imgPanel->setImage(platform::Image::namedOrStandIn("covua-picker.png")->stretchable(24, 24));
}

void PhongCapView::viewWillAppear(bool animated)
{
    CustomUIActionSheetViewController::viewWillAppear(animated);
    auto table = chessTable();
    // Picture codes are a colour base plus the kind: 10 for white, 20 for the other side, so a
    // non-white queen is 20 + 5, "qc_25.png". With no table open, white is used.
    const int32_t colour = table && !table->isWhite() ? 20 : 10;
    const char* pieceName = "qc_%d.png";
    // Pointers to the outlets, so no shared_ptr is copied; the kinds here must match the codes the
    // action methods pass to choose().
    const std::pair<const std::shared_ptr<platform::Button>*, int32_t> pictures[] = {
        { &m_btnXe, 4 }, { &m_btnNgua, 2 }, { &m_btnTuong, 3 }, { &m_btnHau, 5 } };
    for (const auto& [button, kind] : pictures) {
        if (*button)
            (*button)->setImage(platform::Image::namedOrStandIn(Util::format(pieceName, { colour + kind })));
    }
}

void PhongCapView::choose(int32_t piece)
{
    slideOut();
    // If the table has gone by now, the sheet still closes and nothing is sent.
    if (auto table = chessTable())
        table->sendElevateIndex(piece);
}

void PhongCapView::doSetKnight() { choose(2); }
void PhongCapView::dosSetBishop() { choose(3); }
void PhongCapView::doSetRoot() { choose(4); }
void PhongCapView::doSetQueen() { choose(5); }

VURO_REGISTER_SCREEN(PhongCapView)
