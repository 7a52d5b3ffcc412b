/*
 * Walks the visible children of a template element in order and gives each to the function that
 * its tag selects, which adds to the flow. Sections and repeated groups choose their rows and then
 * come back through addBlocks, so blocks nest to any depth. All of them share one Flow, so the
 * order of the calls is the order on paper.
 */
#include "platform/report/blocks.h"

#include "platform/report/attributes.h"

#include <span>

namespace printing {
namespace {

void addKeptBlocks(const Element& parent, const Scope& scope, Flow& flow)
{
    if (parent.flag("newPage"))
        flow.breakPage();
    // Taken after the page break and before the title, so that the title is held together with the
    // blocks below it.
    std::optional<Flow::Mark> start;
    if (parent.flag("keep"))
        start.emplace(flow);
    addTitle(parent, scope, flow);
    addBlocks(parent, scope, flow);
    if (start)
        flow.keepTogether(*start);
}

void addSection(const Element& section, const Scope& scope, Flow& flow)
{
    // Nested indents add up, since each starts from the current left edge; the rollback restores
    // that edge even when a block throws.
    const QScopedValueRollback indented(flow.left, flow.left + lengthOf(section, "indent", 0));
    addKeptBlocks(section, selectRows(section, scope), flow);
}

void addEach(const Element& each, const Scope& scope, Flow& flow)
{
    const Scope rows = selectRows(each, scope);
    if (rows.size() == 0)
        addEmptyNotice(each, scope, flow);
    for (const Scope& part : splitRows(each, rows))
        addKeptBlocks(each, part, flow);
}

void addSpace(const Element& space, const Scope&, Flow& flow)
{
    flow.gap(lengthOf(space, "height", 4 * mm));
}

void addRule(const Element& rule, const Scope&, Flow& flow)
{
    Strip strip;
    strip.height = 4 * mm;
    strip.rule({flow.left, strip.height / 2}, flow.room(), strokeOf(rule, {}));
    flow.add(std::move(strip));
}

void addPageBreak(const Element&, const Scope&, Flow& flow)
{
    flow.breakPage();
}

using Blocks = std::span<const std::reference_wrapper<const Element>>;

void addAll(Blocks blocks, const Scope& scope, Flow& flow)
{
    static const QHash<QString, void (*)(const Element&, const Scope&, Flow&)> adders{
        {"section", addSection},
        {"each", addEach},
        {"include", addBlocks},
        {"table", addTable},
        {"band", addBand},
        {"chart", addChart},
        {"p", addParagraph},
        {"heading", addHeading},
        {"fields", addFields},
        {"letterhead", addLetterhead},
        {"signatures", addSignatures},
        {"space", addSpace},
        {"rule", addRule},
        {"pageBreak", addPageBreak},
    };
    // A header is laid out once in its place, and its strips are then repeated while the siblings
    // after it are added. The recursive call takes over those siblings, so that `repeating` lives
    // exactly as long as they need it.
    for (size_t index = 0; index < blocks.size(); ++index) {
        const Element& block = blocks[index];
        if (block.tag == "header") {
            Strip header;
            {
                const Flow::Mark start(flow);
                addBlocks(block, scope, flow);
                header = flow.stackedSince(start);
            }
            header.height += 3 * mm;
            flow.keepWithNext();
            const auto repeating = flow.repeat(header);
            return addAll(blocks.subspan(index + 1), scope, flow);
        }
        // A tag that is not in the table gives a null pointer, and its block adds nothing.
        if (const auto add = adders.value(block.tag))
            add(block, scope, flow);
    }
}

} // namespace

void addBlocks(const Element& parent, const Scope& scope, Flow& flow)
{
    addAll(visibleChildren(parent, scope), scope, flow);
}

} // namespace printing
