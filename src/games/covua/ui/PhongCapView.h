#pragma once

#include "app/ui/CustomUIActionSheetViewController.h"

#include <cstdint>
#include <memory>

namespace platform {
class Button;
class ImageView;
} // namespace platform

// The promotion picker: rook, knight, bishop and queen in the user's colour.
// The choice goes to the chess table, which sends it; the picker cannot be
// dismissed without one, as the server waits for it.
class PhongCapView : public CustomUIActionSheetViewController {
public:
    PhongCapView() : CustomUIActionSheetViewController("PhongCapView") { }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void doSetKnight();
    void dosSetBishop();
    void doSetRoot();
    void doSetQueen();

    const std::shared_ptr<platform::Button>& btnXe() const { return m_btnXe; }
    const std::shared_ptr<platform::Button>& btnNgua() const { return m_btnNgua; }
    const std::shared_ptr<platform::Button>& btnTuong() const { return m_btnTuong; }
    const std::shared_ptr<platform::Button>& btnHau() const { return m_btnHau; }
    const std::shared_ptr<platform::ImageView>& imgPanel() const { return m_imgPanel; }

    static const platform::InterfaceTable& phongCapInterfaceTable();
    const platform::InterfaceTable& interfaceTable() const override { return phongCapInterfaceTable(); }

private:
    void choose(int32_t piece);

    std::shared_ptr<platform::Button> m_btnXe, m_btnNgua, m_btnTuong, m_btnHau;
    std::shared_ptr<platform::ImageView> m_imgPanel;
};
