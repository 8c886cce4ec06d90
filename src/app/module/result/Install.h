#pragma once

namespace korvane {

class MyApp;
class Screens;

/// Registers the screens that end a battle.
void installResults(MyApp& application);

// Its parts: a source to each group of screens.
void addStarScreens(Screens& screens);
void addFailureScreens(Screens& screens);
void addRewardScreens(Screens& screens);
void addBoardScreens(Screens& screens);

}  // namespace korvane
