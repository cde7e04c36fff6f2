#pragma once
// Module1: prints the whole content of a rich-text box page by page, keeping its formatting.
// The margins are twips from the edges of the paper sheet, not of the printable area. What the
// caller drew on the printer before stays on the first page; the routine ends the job.

namespace ui {
class Printer;
class RichTextBox;
}  // namespace ui

namespace ui::Module1 {

void PrintRichText(ui::Printer& printer, const ui::RichTextBox& box, int leftMargin,
                   double topMargin, double rightMargin, double bottomMargin);

}  // namespace ui::Module1
