#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TableViewDataSource.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace platform;

namespace {

// Ten thousand ranking rows, filled the way the screens fill theirs: a reused
// cell when there is one, else a new one, and the row's text set each time.
class Rows : public TableViewDataSource {
public:
    int cellsMade = 0;
    int rowsFilled = 0;

    int tableViewNumberOfRowsInSection(TableView&, int) override { return 10000; }
    std::shared_ptr<TableViewCell> tableViewCellForRowAtIndexPath(TableView& table, IndexPath path) override
    {
        auto cell = table.dequeueReusableCellWithIdentifier("Row");
        if (!cell) {
            cell = std::make_shared<TableViewCell>(TableViewCellStyle::Subtitle, "Row");
            ++cellsMade;
        }
        ++rowsFilled;
        cell->textLabel().setText("player " + std::to_string(path.row));
        return cell;
    }
};

// Scrolls a phone-sized table of 10,000 50-point rows from the top to the
// bottom, 10 points a frame, and counts the cells that had to be made.
void BM_ScrollTenThousandRowsTopToBottom(benchmark::State& state)
{
    int cellsMade = 0;
    int frames = 0;
    for (auto _ : state) {
        Rows rows;
        TableView table(Rect{0, 0, 480, 320});
        table.setRowHeight(50);
        table.setDataSource(&rows);
        table.reloadData();
        double bottom = table.maximumContentOffset().y;
        frames = 0;
        for (double y = 0; y <= bottom; y += 10, ++frames)
            table.setContentOffset({0, y});
        cellsMade = rows.cellsMade;
        benchmark::DoNotOptimize(table.visibleCells().size());
    }
    state.counters["cells_made"] = cellsMade;
    state.counters["frames"] = frames;
    state.counters["time_per_frame"] = benchmark::Counter(
        static_cast<double>(frames) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ScrollTenThousandRowsTopToBottom)->Unit(benchmark::kMillisecond);

// One reload of the 10,000 rows: the row geometry and the first screen.
void BM_ReloadTenThousandRows(benchmark::State& state)
{
    Rows rows;
    TableView table(Rect{0, 0, 480, 320});
    table.setRowHeight(50);
    table.setDataSource(&rows);
    for (auto _ : state)
        table.reloadData();
}
BENCHMARK(BM_ReloadTenThousandRows)->Unit(benchmark::kMicrosecond);

} // namespace
