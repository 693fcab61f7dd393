#pragma once
// The way through level 2 as a player goes it, as data: named stretches of walkthrough steps
// (tests/support/roomDriver.h), each starting wherever the player stands. The stretches depend
// on each other the way the workshop's chain of items does, so they run in the order of
// level2Way::all. Where each pickup, target and puzzle is drawn comes from the art, so the
// steps name only items, pieces, controls, targets and puzzles.
#include "game/levels/level2/level2.h"
#include "tests/support/roomDriver.h"

namespace sb::testing {

using Level2Run = LevelRun<level2, level2Data>;

inline const LockSettings& level2Lock(const std::string& name) { return lockOf(level2Data(), name); }

namespace level2Way {
// What lies about the room from the start: the drumstick, four decorations, two batteries.
inline const Steps starters{"fetch 1", "fetch 3", "fetch 4", "fetch 5", "fetch 6", "fetch 7", "fetchPiece 18", "fetchPiece 19"};
// The drumstick on the drum: four beats and its skin springs open on the tin of hooks.
inline const Steps drum{"use 1 hitstobj1", "wait 1199", "expect frame drum 5", "wait 1", "expect frame drum 6", "take 2"};
// The tin opens in its panel: now the tree takes decorations.
inline const Steps hooks{"open 2", "expect panel panel2", "tap pp", "wait 900", "expect flag gap6", "tap yy", "close",
                         "expect panel none"};
// The five decorations, each on the spot that shows its shape; the tree lights and opens.
inline const Steps tree{"use 3 hitstobj2", "use 5 hitstobj3", "use 7 hitstobj4", "use 6 hitstobj5", "use 4 hitstobj6",
                        "wait 200",        "expect scene zoom9", "expect frame tree 2", "expect !shown ccc1", "expect !held 2"};
// Into the present under the tree: the card box and the clock hand.
inline const Steps present{"tap rr", "expect scene zoom11", "take 8", "take 9", "go zoom9", "expect frame tree 3"};
// The card box: its memory match, then the envelope inside.
inline const Steps cards{"open 8", "tap bb", "solve joy1", "expect flag open1", "expect frame obj8 3", "take 10", "close",
                         "expect !held 8"};
inline const Steps envelope{"open 10", "tap ll", "take 11", "close", "expect !held 10"};
// Item 11's card: five numbers, the code of the toy box.
inline const Steps card{"open 11", "expect panel panel11", "close"};
inline const Steps toyBox{"solve joy2", "expect scene zoom13", "expect frame box 2", "expect !held 11", "take 12"};
inline const Steps present12{"open 12", "tap bel", "wait 1200", "expect frame obj12 6", "take 13", "close", "expect !held 12"};
// The coin in the capsule machine: it turns and drops a capsule.
inline const Steps machine{"use 13 hitstobj8", "wait 600", "expect scene zoom16", "expect flag gap4", "wait 300",
                           "expect frame ggg 6", "take 14"};
inline const Steps capsule{"open 14", "tap kl", "take 15", "takePiece 16", "close", "expect !held 14"};
// The folded star unfolds on four tiles: the code of the green box.
inline const Steps star{"open 15", "tap kop", "expect flag gap7", "close"};
inline const Steps greenBox{"solve joy3", "expect scene zoom19", "expect !held 15", "takePiece 17", "expect flag gvar"};
// Four batteries into the robot's base, a moment each: it lights up and opens on five gems.
inline const Steps robot{"use 16 hitstobj9", "wait 300", "use 16 hitstobj10", "wait 300", "use 16 hitstobj11", "wait 300",
                         "expect frame green.s3 2", "use 16 hitstobj12", "wait 299", "expect scene zoom24", "wait 1",
                         "expect scene zoom23", "expect frame green 2", "expect !held 16",
                         "take 20",          "take 21",          "take 22",          "take 23",          "take 25"};
// The five gems together: their order, and the dial's gate.
inline const Steps gems{"open 20", "expect panel panel22", "expect flag gap39", "close"};
// The clock hand on the clock, and the dial turned through the gems' order.
inline const Steps clock{"use 9 hitstobj13", "expect frame clock 2", "solve joy4", "expect scene zoom25", "expect frame ripp 2",
                         "expect flag open4", "take 24"};
inline const Steps door{"use 24 hitstobj14"};

inline const std::vector<const Steps*> all{&starters, &drum,    &hooks,     &tree,    &present,  &cards,    &envelope,
                                           &card,     &toyBox,  &present12, &machine, &capsule,  &star,     &greenBox,
                                           &robot,    &gems,    &clock,     &door};
}  // namespace level2Way

}  // namespace sb::testing
