/*
 * Converts parsed manual blocks to one HTML string and loads it into a QTextDocument. Block by
 * block, it closes lists and tables that have ended, emits the element and passes its text through
 * the inline markup, which turns key names into coloured caps. Pictures are registered in the
 * document as resources under the name that the HTML refers to. Errors come back in the same
 * string as the title, marked by their prefix.
 */
#include "manuals/manual_html.h"

#include <QFileInfo>
#include <QImage>
#include <QTextDocument>
#include <QUrl>

#include "manuals/manual_keys.h"
#include "widgets/key_style.h"

namespace numeryx {

namespace {

QString keyCap(const QString& label, ButtonStyleKind kind) {
  const KeyColors colors = kKeyColors[static_cast<std::size_t>(kind)];
  const QColor cap = QColor::fromRgba(colors.cap);
  // Light caps get a darker rim so that they stand out on white paper.
  const QString background =
      kind == ButtonStyleKind::digit ? QStringLiteral("#d6d6cf") : cap.name();
  // The thin spaces extend the coloured background a little beyond the label. The three-argument
  // arg fills all places in one pass, so a label containing a percent sign and a digit is not
  // mistaken for a place marker.
  return QStringLiteral(
             "<span style=\"background-color:%1;color:%2;font-weight:bold;"
             "font-family:'DejaVu Sans'\">&#8201;%3&#8201;</span>")
      .arg(background, QColor::fromRgba(colors.label).name(), label.toHtmlEscaped());
}

QString unknownKey(const QString& label) {
  return QStringLiteral("<span style=\"font-weight:bold\">[%1]</span>").arg(label.toHtmlEscaped());
}

QString shownText(const QString& text) {
  return QStringLiteral(
             "<span style=\"font-family:'DejaVu Sans Mono';background-color:#eef2e4\">"
             "&#8201;%1&#8201;</span>")
      .arg(text.toHtmlEscaped());
}

// A label that no key carries does not stop the build; it appears in the manual as [label].
QString capFor(const QString& label) {
  const auto key = keyByLabel(label);
  return key ? keyCap(key->label, key->kind) : unknownKey(label);
}

QString keysHtml(const QString& keys) {
  QStringList caps;
  // An unclosed brace yields no presses here; readManual already reports it with its line.
  const std::vector<ExampleKey> presses =
      parseExampleKeys(keys).value_or(std::vector<ExampleKey>{});
  for (const ExampleKey& press : presses) {
    if (press.label) {
      caps << capFor(press.text);
      continue;
    }
    // A press that is not a label holds exactly one character, so at(0) is valid.
    const auto key = keyByCharacter(press.text.at(0));
    if (!key) {
      caps << unknownKey(press.text);
      continue;
    }
    // A character on a key's second level becomes two caps, 2nd and then the key itself.
    if (key->second) caps << capFor(QStringLiteral("2nd"));
    caps << keyCap(key->label, key->kind);
  }
  return caps.join(QStringLiteral(" "));
}

}  // namespace

// Scans once from left to right. A mark with a closing partner is converted as a whole, and its
// content is not searched for further markup; other characters are escaped singly.
QString inlineHtml(const QString& text) {
  QString html;
  bool bold = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == u'{') {
      const qsizetype end = text.indexOf(u'}', i + 1);
      // indexOf gives -1 when the closing mark is missing; the opening mark then falls through and
      // is printed as it stands.
      if (end > i) {
        html += capFor(text.mid(i + 1, end - i - 1));
        // The loop's own increment then steps past the closing brace.
        i = end;
        continue;
      }
    } else if (c == u'`') {
      const qsizetype end = text.indexOf(u'`', i + 1);
      if (end > i) {
        html += shownText(text.mid(i + 1, end - i - 1));
        i = end;
        continue;
      }
    } else if (c == u'«') {
      const qsizetype end = text.indexOf(u'»', i + 1);
      if (end > i) {
        html += QStringLiteral("<b>") + shownText(text.mid(i + 1, end - i - 1)) +
                QStringLiteral("</b>");
        i = end;
        continue;
      }
    } else if (c == u'*' && i + 1 < text.size() && text[i + 1] == u'*') {
      // The same two stars open and close, so the state decides the tag: a **b** c gives a
      // <b>b</b> c.
      html += bold ? QStringLiteral("</b>") : QStringLiteral("<b>");
      bold = !bold;
      ++i;
      continue;
    }
    html += QString(c).toHtmlEscaped();
  }
  // Closes bold text left open, so that it cannot spread into the element around it.
  if (bold) html += QStringLiteral("</b>");
  return html;
}

QString buildManualDocument(const std::vector<ManualBlock>& blocks, const QString& pictureDir,
                            const QString& theme, qreal pageWidth, QTextDocument& document) {
  using K = ManualBlock::Kind;
  QString title;
  QString html = QStringLiteral("<html><body>");
  // Does nothing when the element is not open, so it can be called before each block and again at
  // the end.
  const auto closeOpen = [&html](bool& open, const char* tag) {
    if (!open) return;
    html += QStringLiteral("</%1>").arg(QLatin1String(tag));
    open = false;
  };
  bool list = false;
  bool table = false;
  bool pageBreak = false;
  for (const ManualBlock& b : blocks) {
    // Consecutive items share one list; a block of another kind ends it. Tables work the same way.
    if (b.kind != K::listItem) closeOpen(list, "ul");
    if (b.kind != K::tableRow) closeOpen(table, "table");
    // A page break makes no element of its own. It is remembered and becomes a style on the
    // heading, paragraph or picture that follows, and the flag is cleared at once so that it acts
    // only on the next block.
    const QString breakStyle =
        pageBreak ? QStringLiteral(" style=\"page-break-before:always\"") : QString();
    pageBreak = false;
    switch (b.kind) {
      case K::title:
        title = b.text;
        html += QStringLiteral("<h1%1>%2</h1>").arg(breakStyle, inlineHtml(b.text));
        break;
      case K::section:
        html += QStringLiteral("<h2%1>%2</h2>").arg(breakStyle, inlineHtml(b.text));
        break;
      case K::subsection:
        html += QStringLiteral("<h3%1>%2</h3>").arg(breakStyle, inlineHtml(b.text));
        break;
      case K::paragraph:
        html += QStringLiteral("<p%1>%2</p>").arg(breakStyle, inlineHtml(b.text));
        break;
      case K::listItem:
        if (!list) html += QStringLiteral("<ul>");
        list = true;
        html += QStringLiteral("<li>%1</li>").arg(inlineHtml(b.text));
        break;
      case K::tableRow: {
        // No table is open before its first row, which makes that row the head; it also writes the
        // table tag.
        const bool head = !table;
        if (head) {
          html += QStringLiteral(
              "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"4\" border=\"1\" "
              "style=\"border-color:#b8c2cc;border-style:solid\">");
        }
        table = true;
        html += QStringLiteral("<tr>");
        for (const QString& cell : b.cells) {
          html += head ? QStringLiteral("<th bgcolor=\"#dde8f2\" align=\"left\">%1</th>")
                             .arg(inlineHtml(cell))
                       : QStringLiteral("<td>%1</td>").arg(inlineHtml(cell));
        }
        html += QStringLiteral("</tr>");
        break;
      }
      case K::picture: {
        // NAME@THEME shows a picture of the other theme.
        const QStringList nameAndTheme = b.name.split(u'@');
        // With theme ql, the name home gives home-ql.png and home@original gives
        // home-original.png.
        const QString file = pictureDir + u'/' + nameAndTheme[0] + u'-' +
                             nameAndTheme.value(1, theme) + QStringLiteral(".png");
        const QImage image(file);
        // Returns before setHtml, so the text gathered so far does not reach the document.
        if (image.isNull()) return QStringLiteral("error: %1: no picture %2").arg(b.origin, file);
        // The key is the full name including @THEME, the same string as the img source below.
        // Pictures of one name from two themes therefore stay separate.
        document.addResource(QTextDocument::ImageResource, QUrl(b.name), image);
        // The display alone is wide; the whole calculator is tall and may take less width.
        const qreal width = pageWidth * (image.width() > image.height() ? 0.75 : 0.36);
        html += QStringLiteral(
                    "<p align=\"center\"%1><img src=\"%2\" width=\"%3\" height=\"%4\"><br>"
                    "<i>%5</i></p>")
                    .arg(breakStyle, b.name, QString::number(qRound(width)),
                         QString::number(qRound(width * image.height() / image.width())),
                         inlineHtml(b.text));
        break;
      }
      case K::example:
        // The caption cell is left out when there is no caption, leaving the keys and the result
        // the whole width.
        html += QStringLiteral(
                    "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"4\" "
                    "bgcolor=\"#f3f6f9\"><tr>%1<td>%2</td><td align=\"right\">"
                    "<span style=\"color:#55606a\">Anzeige:</span> %3</td></tr></table>"
                    "<p style=\"margin-bottom:0\"></p>")
                    .arg(b.text.isEmpty() ? QString()
                                          : QStringLiteral("<td width=\"22%\"><b>%1</b></td>")
                                                .arg(inlineHtml(b.text)),
                         keysHtml(b.keys), shownText(b.shown));
        break;
      case K::pageBreak:
        pageBreak = true;
        break;
    }
  }
  closeOpen(list, "ul");
  closeOpen(table, "table");
  html += QStringLiteral("</body></html>");
  document.setHtml(html);
  // Checked last, so the document is already filled when this message is returned.
  if (title.isEmpty()) return QStringLiteral("error: the source has no # title");
  return title;
}

}  // namespace numeryx
