// The first-drive coach and the hint bar it shares with the reasons for a
// refused door press: a line of Czech in the sky above the road, never over
// the dashboard. The coach speaks only to a player who has finished no shift
// yet, each hint once a drive, at the moment it matters.
#pragma once

namespace kz {

class Game;

void startCoach(Game& g);
// Shows the message, the hint of the moment or nothing.
void updateCoach(Game& g);
// D was pressed on the road: if the press will do nothing, says why.
void explainDoors(Game& g);

}  // namespace kz
