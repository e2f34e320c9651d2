# The layout tool is a program of its own, with a data folder of its own.
. "$(dirname "$0")/window.sh"

start_display
start_game kitbag-grid-builder "Kitbag grid builder" KitbagGridBuilder
click 440 650   # New
click 440 717   # Save
layouts=$XDG_DATA_HOME/KitbagGridBuilder/__QX/Resources/GridJSONs
eventually "the layout" grep -qrsF '{"GridSizeX":4,"GridSizeY":3,' "$layouts"
close_game
