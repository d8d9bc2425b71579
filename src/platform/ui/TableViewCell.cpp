/*
 * Draws one table row and arranges its parts. The accessors for the labels and the picture make
 * their view on the first call, hang it in the content view and ask for layout. A layout pass then
 * works from the right edge inward: the accessory takes its width, the content view gets what is
 * left, the picture goes to the left and the labels share the rest. The delete button lies outside
 * the content view, and each layout pass places it again while it shows. Drawing covers only the
 * selection colour and the separator, which depends on the table the cell sits in.
 */
#include "platform/ui/TableViewCell.h"

#include "platform/ui/InterfaceLoader.h"

#include "platform/ui/GraphicsContext.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace platform {

VURO_REGISTER_VIEW_CLASS(TableViewCell)

namespace {

// The gap at the cell's outer edges, between picture and text, and between text and accessory.
constexpr double kMargin = 10;
// What a picture leaves clear above and below it in a row too low for it.
constexpr double kPictureClearance = 3;

} // namespace

// The content view is made from bounds(), which works because the View base has already been given
// its 320 by 44 frame. That size holds only until someone sets another frame; layoutSubviews
// resizes the content view to fit.
TableViewCell::TableViewCell(TableViewCellStyle style, std::string reuseIdentifier)
    : View(Rect{0, 0, 320, 44}), m_style(style), m_reuseIdentifier(std::move(reuseIdentifier)),
      m_contentView(std::make_shared<View>(bounds()))
{
    addSubview(m_contentView);
    registerProperty<TableViewCell>("reuseIdentifier", [](TableViewCell& cell, const nlohmann::json& value) {
        cell.setReuseIdentifier(value.get<std::string>());
    });
    // Strings other than "none" and "gray" select the blue style, a misspelt one included.
    registerProperty<TableViewCell>("selectionStyle", [](TableViewCell& cell, const nlohmann::json& value) {
        std::string style = value.get<std::string>();
        cell.setSelectionStyle(style == "none" ? TableViewCellSelectionStyle::None
                : style == "gray"              ? TableViewCellSelectionStyle::Gray
                                               : TableViewCellSelectionStyle::Blue);
    });
}

TableViewCell::~TableViewCell() = default;

// Merely asking for the label creates it, so layoutSubviews tests the member instead of calling
// this. The cell keeps ownership of the label behind the returned reference.
Label& TableViewCell::textLabel()
{
    if (!m_textLabel) {
        m_textLabel = std::make_shared<Label>();
        m_textLabel->setFont(Font::boldSystemFont(m_style == TableViewCellStyle::Subtitle ? 18 : 20));
        m_contentView->addSubview(m_textLabel);
        setNeedsLayout();
    }
    return *m_textLabel;
}

// The style is tested before anything is made, so callers must check for null before they use the
// result.
Label* TableViewCell::detailTextLabel()
{
    if (m_style == TableViewCellStyle::Default)
        return nullptr;
    if (!m_detailTextLabel) {
        m_detailTextLabel = std::make_shared<Label>();
        m_detailTextLabel->setFont(Font::systemFont(14));
        m_detailTextLabel->setTextColor(Color::gray());
        m_contentView->addSubview(m_detailTextLabel);
        setNeedsLayout();
    }
    return m_detailTextLabel.get();
}

ImageView& TableViewCell::imageView()
{
    if (!m_imageView) {
        m_imageView = std::make_shared<ImageView>();
        m_contentView->addSubview(m_imageView);
        setNeedsLayout();
    }
    return *m_imageView;
}

// Passing null removes the accessory. The view joins the cell itself, not the content view,
// because layoutSubviews ends the content view where the accessory begins.
void TableViewCell::setAccessoryView(std::shared_ptr<View> view)
{
    if (view == m_accessoryView)
        return;
    if (m_accessoryView)
        m_accessoryView->removeFromSuperview();
    m_accessoryView = std::move(view);
    if (m_accessoryView)
        addSubview(m_accessoryView);
    setNeedsLayout();
}

// The animated flag is ignored here: the new state shows at the next redraw. Subclasses can
// override this to animate.
void TableViewCell::setSelected(bool selected, bool)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    setNeedsDisplay();
}

void TableViewCell::drawRect(GraphicsContext& context, const Rect& rect)
{
    if (showsSelection()) {
        context.fillRect(rect, m_selectionStyle == TableViewCellSelectionStyle::Gray ? Color::white(0.75)
                                                                                      : Color::rgb(5, 140, 245));
    }
    auto* table = dynamic_cast<TableView*>(superview());
    if (table && table->separatorStyle() == TableViewCellSeparatorStyle::SingleLine)
        context.strokeLine({rect.minX(), rect.maxY() - 0.5}, {rect.maxX(), rect.maxY() - 0.5}, 1, Color::white(0.88));
}

Rect TableViewCell::deleteButtonFrame() const
{
    if (!m_deleteButton)
        return {};
    return m_deleteButton->frame();
}

// Serves both to show the button and to move it: the label is made only if there is none, while
// text and frame are set on each call. From layoutSubviews, title is m_deleteTitle itself, and
// assigning a string to itself leaves it unchanged.
void TableViewCell::showDeleteConfirmation(const std::string& title, double width)
{
    m_deleteTitle = title;
    if (!m_deleteButton) {
        m_deleteButton = std::make_shared<Label>();
        m_deleteButton->setBackgroundColor(Color::red());
        m_deleteButton->setTextColor(Color::white());
        m_deleteButton->setFont(Font::boldSystemFont(15));
        m_deleteButton->setTextAlignment(TextAlignment::Center);
        // The label takes no touches of its own; deleteButtonFrame tells the table where it is.
        m_deleteButton->setUserInteractionEnabled(false);
        addSubview(m_deleteButton);
    }
    m_deleteButton->setText(title);
    Rect b = bounds();
    // Leaves 7 above and below. In a 320 by 44 cell with a width of 82 the button is 30 high at x
    // 228, y 7. Rows lower than 14 give it no height rather than a negative one.
    double height = std::max(0.0, b.height() - 14);
    m_deleteButton->setFrame({b.maxX() - width - kMargin, b.minY() + (b.height() - height) / 2, width, height});
}

// Dropping the pointer is what makes isShowingDeleteConfirmation false. The title stays stored
// until the next show replaces it.
void TableViewCell::hideDeleteConfirmation()
{
    if (!m_deleteButton)
        return;
    m_deleteButton->removeFromSuperview();
    m_deleteButton.reset();
}

void TableViewCell::layoutSubviews()
{
    Rect b = bounds();
    double right = b.width();
    if (m_accessoryView) {
        // The accessory keeps its own size and only its origin is set. One 20 wide in a cell 320
        // wide lands at x 290, and the content view becomes 290 wide.
        Rect a = m_accessoryView->frame();
        m_accessoryView->setFrame({b.width() - a.width() - kMargin, (b.height() - a.height()) / 2, a.width(), a.height()});
        right = b.width() - a.width() - kMargin;
    }
    m_contentView->setFrame({0, 0, right, b.height()});

    double textLeft = kMargin;
    if (m_imageView && m_imageView->image()) {
        // A screen that placed the picture keeps its frame; otherwise it sits
        // at the left at its natural size, scaled down to the row's height when
        // the row is lower, and placed again when the row or picture changes.
        Rect frame = m_imageView->frame();
        if (frame.isEmpty() || frame == m_placedImageFrame) {
            Size size = m_imageView->image()->size();
            // In a row 44 high the room is 38, so a 50 by 50 picture becomes 38 by 38 at x 10, y
            // 3, and the text starts at 58. The division is sound because a height above room is
            // above zero.
            const double room = std::max(0.0, b.height() - 2 * kPictureClearance);
            if (size.height > room)
                size = {size.width * room / size.height, room};
            frame = {kMargin, (b.height() - size.height) / 2, size.width, size.height};
            m_imageView->setFrame(frame);
            // Remembered so that the next pass can tell its own placement from a frame set by a
            // screen.
            m_placedImageFrame = frame;
        }
        textLeft = frame.maxX() + kMargin;
    }
    double textWidth = std::max(0.0, right - textLeft - kMargin);
    if (m_detailTextLabel && m_style == TableViewCellStyle::Subtitle) {
        // Each line is as tall as its font needs, so larger text on a larger
        // device is not cut; the two stand together in the row's middle.
        const double title = m_textLabel ? std::ceil(m_textLabel->font().lineHeight()) : 0;
        const double detail = std::ceil(m_detailTextLabel->font().lineHeight());
        // If the two lines are taller than the row, top turns negative and they overhang equally
        // above and below. Without a title label its height counts as 0 and the detail line is
        // centred alone.
        const double top = (b.height() - title - detail) / 2;
        if (m_textLabel)
            m_textLabel->setFrame({textLeft, top, textWidth, title});
        m_detailTextLabel->setFrame({textLeft, top + title, textWidth, detail});
    } else if (m_textLabel) {
        // A subtitle cell whose detail label was never made also comes here, so its title gets the
        // full height of the row.
        m_textLabel->setFrame({textLeft, 0, textWidth, b.height()});
        if (m_detailTextLabel)
            m_detailTextLabel->setFrame({textLeft, 0, textWidth, b.height()});
    }
    // The button hangs on the right edge, so a resized cell must place it again; its present width
    // is kept.
    if (m_deleteButton)
        showDeleteConfirmation(m_deleteTitle, m_deleteButton->frame().width());
}

} // namespace platform
