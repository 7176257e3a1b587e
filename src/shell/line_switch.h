// Ours, beyond the design: the campaign's line switch ("Linka 20 | Linka 7"),
// one button for each line the data tree offers, over the campaign screen.
// With line 20 the only line there is no switch and nothing changes. Each
// line keeps its own save text, results and open shifts in files beside line
// 20's; choosing a line puts its state, pictures and texts in place.
#pragma once

#include <string>

namespace kz {

class Game;

// Reads the save and the best results of the line chosen now from its files
// (g.savePath, g.resultsPath): a save that is not there leaves the save text
// as it is, unless `shippedSave` names one to read instead; one that cannot be
// read is said and kept as it is. Start-up does this for line 20.
void readPlayerFiles(Game& g, const std::string& shippedSave);

// Start-up, once the lines are read: the switch's buttons, when there are
// lines to switch between.
void makeLineSwitch(Game& g);
// The switch can be used now: on the main menu, no evaluation waiting to be
// confirmed (its button unlocks the next shift of the line it was driven on).
bool lineSwitchUsable(const Game& g);
// What a button of the switch does; false when there is no such line.
bool chooseLine(Game& g, int number);
// After every handler: the chosen line's button stands out, and the switch
// takes clicks only while it can be used.
void followLineSwitch(Game& g);

}  // namespace kz
