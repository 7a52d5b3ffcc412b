// A bar chart, with one bar for each row.

#include "platform/report/attributes.h"
#include "platform/report/blocks.h"

namespace printing {
namespace {

struct Bar {
    QString label;
    QString figure;
    double value;
};

/// The vertical axis: from zero or below it, in about five round steps.
struct Axis {
    // Needs at least one bar, as the least and the greatest of an empty range are undefined. For
    // values from 0 to 230, rough is 46 and power 10, so step is 50 and the axis runs from 0 to
    // 250. With -30 and 100, rough is 26, step is again 50, and the axis runs from -50 to 100.
    explicit Axis(const std::vector<Bar>& bars)
    {
        const auto [least, most] = std::ranges::minmax(bars, {}, &Bar::value);
        // Zero is within the axis, and high is at least 1, so top is above bottom and y() does not
        // divide by zero.
        const double low = std::min(0.0, least.value), high = std::max(1.0, most.value);
        // The floor of 1 keeps power from falling below 1, which would turn into a step of 0 as an
        // integer and leave the tick loop without an end.
        const double rough = std::max(1.0, (high - low) / 5), power = std::pow(10, std::floor(std::log10(rough)));
        step = qint64(power) * (rough <= power ? 1 : rough <= 2 * power ? 2 : rough <= 5 * power ? 5 : 10);
        bottom = qint64(std::floor(low / double(step))) * step;
        top = qint64(std::ceil(high / double(step))) * step;
    }

    // Heights on paper grow downwards, so bottom falls on the lower edge of the plot and top on
    // its upper edge.
    double y(double value, const QRectF& plot) const
    {
        return plot.bottom() - plot.height() * (value - double(bottom)) / double(top - bottom);
    }

    qint64 step, bottom, top;
};

Strip drawBars(const std::vector<Bar>& bars, const QRectF& area)
{
    const TextStyle tickStyle{.size = 7, .color = palette::muted, .align = Qt::AlignRight};
    const TextStyle labelStyle{.size = 7.5, .align = Qt::AlignHCenter};
    const TextStyle figureStyle{.size = 7.5, .bold = true, .color = palette::accent, .align = Qt::AlignHCenter};
    const ValueFormat& integer = ValueFormat::named("integer");
    const Axis axis(bars);
    // Measured with a minus sign and the larger end of the axis, so that the column also has room
    // for negative ticks.
    const double ticksWidth = textWidth('-' + integer.text(std::max(axis.top, -axis.bottom)), tickStyle);
    const QRectF plot = area.adjusted(ticksWidth + 2 * mm, 5 * mm, 0, -6 * mm);

    Strip strip;
    strip.height = area.height();
    for (qint64 tick = axis.bottom; tick <= axis.top; tick += axis.step) {
        const double y = axis.y(double(tick), plot);
        strip.rule({plot.left(), y}, plot.width(), {tick == 0 ? palette::muted : palette::tint});
        strip.write(integer.text(tick), tickStyle, {area.left(), y - tickStyle.lineHeight() / 2}, ticksWidth);
    }
    const double pitch = plot.width() / double(bars.size()), thickness = std::min(pitch * 0.62, 18 * mm);
    double left = plot.left();
    for (const Bar& bar : bars) {
        // A positive bar reaches from its value down to zero, a negative one from zero down to its
        // value; either way top is the upper edge and the height is not negative.
        const double top = axis.y(std::max(bar.value, 0.0), plot), foot = axis.y(std::min(bar.value, 0.0), plot);
        strip.fill({left + (pitch - thickness) / 2, top, thickness, foot - top}, palette::bar);
        // A figure wider than its slot would run into the neighbouring ones, so it is left out.
        if (textWidth(bar.figure, figureStyle) <= pitch)
            strip.write(bar.figure, figureStyle, {left, top - figureStyle.lineHeight() - 0.5 * mm}, pitch);
        const double labelTop = plot.bottom() + 1.5 * mm;
        // A label that needs more than the room under the plot makes the strip taller.
        strip.height = std::max(strip.height, labelTop + strip.write(bar.label, labelStyle, {left, labelTop}, pitch));
        left += pitch;
    }
    return strip;
}

} // namespace

void addChart(const Element& chart, const Scope& scope, Flow& flow)
{
    const Expression label(chart, "label"), value(chart, "value");
    std::vector<Bar> bars;
    for (const Scope& row : splitRows(chart, selectRows(chart, scope)))
        bars.push_back({label(row).text(), value.text(row, formatOf(chart)),
                        chart.place.blame([&] { return value(row).decimal().toDouble(); })});

    addTitle(chart, scope, flow);
    // This must come before drawBars, which divides by the number of bars and builds the axis from
    // them.
    if (bars.empty())
        return addEmptyNotice(chart, scope, flow);
    Strip strip = drawBars(bars, {flow.left, 0, flow.room(), lengthOf(chart, "height", 65 * mm)});
    // The picture is copied into the cell while the strip is still whole; the line must be added
    // before the strip is moved into the flow.
    strip.lines.push_back({{Cell{.left = flow.left, .width = flow.room(), .picture = strip}}});
    flow.add(std::move(strip));
    flow.gap(3 * mm);
}

} // namespace printing
