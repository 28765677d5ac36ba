# The top-up road: a player with 5 gold logs in and takes the centred room card; at the table a
# touch would fire, but the gold is below the shot's cost: the table opens the top-up offer of the
# room (key 30) with its gold pack and price, asks for the first-purchase flags (44085) and stops
# the cannon. Times are seconds of the run.
ROAD_FRAMES=880         # 22 s of game time at 40 frames a second, played in real time
ROAD_SERVER_SECONDS=40  # the servers stop by themselves even if the script is killed
ROAD_SERVER_ARGS=(--gold 5)
ROAD_HOST_ARGS=(
  --tap "640,360@6"          # the title screen is up by then
  --tap "640,490@10"         # the lobby is open and its carousel at rest: the centred room card
  --tap "640,500@17"         # the table is up: a shot that the gold does not pay for
)
