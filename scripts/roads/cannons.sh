# The cannon road: as the fishing road to the table, then the switch popup that opens when the
# player sits down offers the sakura cannon of the backpack: a tap on its entry switches to it
# (44057 in the servers' log), and a held finger fires the sakura cannon's shots. Times are seconds
# of the run.
ROAD_FRAMES=1000        # 25 s of game time at 40 frames a second, played in real time
ROAD_SERVER_SECONDS=45  # the servers stop by themselves even if the script is killed
ROAD_SERVER_ARGS=()
ROAD_HOST_ARGS=(
  --tap "640,360@6"          # the title screen is up by then
  --tap "640,490@10"         # the lobby is open and its carousel at rest: the centred room card
  --tap "265,180@16"         # the popup's first entry above my cannon: the sakura cannon
  --hold "640,500@18+5"      # the sakura cannon fires at its interval
)
