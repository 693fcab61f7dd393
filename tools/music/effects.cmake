# The sound effects effectSoundGen writes (one NAME.wav each): the names the game plays them by.
set(SNOWBOUND_EFFECTS pickup place no notYet click solved open select panel step page complete)
