# The shop road: launch, quick login, the centred room card of the lobby, then at the table a tap
# on the freeze-bomb button while the player owns none: the button buys one with diamonds (44074) and
# the answer puts it into play at once (44073). Then the table's shop button, the shop's items
# page, the first item tile (it flies into the chooser) and the confirm button buy one more with
# diamonds, shown in the items-received panel. The servers' log shows each purchase, the diamonds
# left and the item used. Times are seconds of the run.
ROAD_FRAMES=1000        # 25 s of game time at 40 frames a second, played in real time
ROAD_SERVER_SECONDS=45  # the servers stop by themselves even if the script is killed
ROAD_SERVER_ARGS=()
ROAD_HOST_ARGS=(
  --tap "640,360@6"          # the title screen is up by then
  --tap "640,490@10"         # the lobby is open and its carousel at rest: the centred room card
  --tap "50,300@16"          # the table is up: the freeze-bomb button, bought and used
  --tap "1235,450@18"        # the table's shop button (my cannon sits at the left)
  --tap "643,557@19.5"       # the shop's items tab
  --tap "340,365@20.5"       # the first item tile flies into the chooser
  --tap "985,135@21.5"       # "确认购买"
)
