#pragma once

#include "platform/ui/Rect.h"
#include "platform/ui/TableViewTypes.h"
#include "platform/ui/View.h"

#include <memory>
#include <string>

namespace platform {

class ImageView;
class Label;

// One row's view. Its content sits in contentView: the text label, in the
// subtitle style a detail label under it, and a picture on the left; screens
// may also add views of their own, to the content view or the cell itself.
// A reused cell keeps everything it holds: nothing is cleared when it goes back
// to the pool or comes out of it, as on the platform.
class TableViewCell : public View {
public:
    explicit TableViewCell(TableViewCellStyle style = TableViewCellStyle::Default, std::string reuseIdentifier = {});
    ~TableViewCell() override;

    std::string_view className() const override { return "TableViewCell"; }

    TableViewCellStyle style() const { return m_style; }
    const std::string& reuseIdentifier() const { return m_reuseIdentifier; }
    // For cells made by a layout file, which names the identifier.
    void setReuseIdentifier(std::string identifier) { m_reuseIdentifier = std::move(identifier); }

    View& contentView() const { return *m_contentView; }
    // Made on first use and added to the content view.
    Label& textLabel();
    // The subtitle and value styles only; null for the default style.
    Label* detailTextLabel();
    ImageView& imageView();
    const std::shared_ptr<View>& accessoryView() const { return m_accessoryView; }
    void setAccessoryView(std::shared_ptr<View> view);

    TableViewCellSelectionStyle selectionStyle() const { return m_selectionStyle; }
    void setSelectionStyle(TableViewCellSelectionStyle style) { m_selectionStyle = style; }
    bool isSelected() const { return m_selected; }
    virtual void setSelected(bool selected, bool animated);
    void setSelected(bool selected) { setSelected(selected, false); }
    // Whether the cell shows its selection: selected with a selection style.
    bool showsSelection() const { return m_selected && m_selectionStyle != TableViewCellSelectionStyle::None; }

    // Called just before the table hands the cell out again. The platform's
    // base does nothing visible here; subclasses may reset what they like.
    virtual void prepareForReuse() {}

    bool isShowingDeleteConfirmation() const { return m_deleteButton != nullptr; }
    // The delete button of a swiped row, in the cell's coordinates.
    Rect deleteButtonFrame() const;
    const std::string& deleteButtonTitle() const { return m_deleteTitle; }

    void layoutSubviews() override;
    // The selection colour and, in a table with separators, the line under the row.
    void drawRect(GraphicsContext& context, const Rect& rect) override;

private:
    friend class TableView;

    void showDeleteConfirmation(const std::string& title, double width);
    void hideDeleteConfirmation();

    TableViewCellStyle m_style;
    std::string m_reuseIdentifier;
    std::shared_ptr<View> m_contentView;
    std::shared_ptr<Label> m_textLabel;
    std::shared_ptr<Label> m_detailTextLabel;
    std::shared_ptr<ImageView> m_imageView;
    // The picture's frame as the cell last placed it itself.
    Rect m_placedImageFrame;
    std::shared_ptr<View> m_accessoryView;
    std::shared_ptr<Label> m_deleteButton;
    std::string m_deleteTitle;
    TableViewCellSelectionStyle m_selectionStyle = TableViewCellSelectionStyle::Blue;
    bool m_selected = false;
};

} // namespace platform
