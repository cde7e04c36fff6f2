#include "core/search_button.h"

#include <QPainter>

#include "core/icons.h"
#include "core/navigation.h"
#include "core/window_ids.h"
#include "ui/colors.h"
#include "ui/form.h"

namespace windows = core::windows;

namespace core {

ui::PictureBox& addSearchButton(ui::Form& form, ui::CommandButton& button, const SearchButton& s) {
    const QString search = QString(windows::SearchWindow);
    auto& pic = form.add<ui::PictureBox>(s.picture, s.left, s.top, s.width, s.height);
    const QSize box(ui::toPixels(s.width), ui::toPixels(s.height));
    if (s.centred) {
        QPixmap centred(box);
        centred.fill(ui::buttonFace());
        const QPixmap icon = searchIcon(QSize(box.height() * 9 / 8, box.height()));
        QPainter p(&centred);
        p.drawPixmap((box.width() - icon.width()) / 2, 0, icon);
        p.end();
        pic.setPicture(centred);
        // The picture is the button's face: the pointer and its clicks reach the button
        // through it, the tool tip included, so that the keyboard and a screen reader meet one
        // search control, not two of one name.
        button.setToolTipText(s.toolTip);
    } else {
        pic.setPicture(searchIcon(box));
    }
    pic.setAttribute(Qt::WA_TransparentForMouseEvents);
    wire(button, form, search, Leave::Stay);
    // The button shows only the picture: its name says what it does, as its hover text does.
    const QString name = QStringLiteral("vyhledat");
    button.setAccessibleName(name);
    pic.setAccessibleName(name);
    if (!s.caption.isEmpty() && (button.Enabled() || !s.hoverOnlyWhenEnabled)) {
        const QString caption = s.caption;
        button.setHover(s.hover, [&button, &pic, caption](bool inside) {
            pic.setVisible(!inside);
            button.setCaption(inside ? caption : QString());
        });
    }
    pic.setEnabled(button.Enabled());
    return pic;
}

}  // namespace core
