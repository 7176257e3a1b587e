// What the player sees of the timetable beyond the design: the live delay on
// the dashboard, the shift report beside the evaluation panel and the best
// results on the campaign screen.
#pragma once

namespace kz {
class Game;

// The delay of the last departure and the planned time of the next stop.
void showLiveDelay(Game& g);
// Fills and shows the report of the shift just ended, scores it and keeps a
// new best result.
void showShiftReport(Game& g);
void hideShiftReport(Game& g);
// The best result beside each shift's button of the campaign screen.
void showBestResults(Game& g);

}  // namespace kz
