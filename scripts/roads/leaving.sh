# The leaving road: the fishing road's way to the table and a few shots, then the back key asks
# "返回游戏大厅？" and a tap on its OK leaves the table for the lobby (the hall is told, 44003).
# Times are seconds of the run.
ROAD_FRAMES=1040        # 26 s of game time at 40 frames a second, played in real time
ROAD_SERVER_SECONDS=45  # the servers stop by themselves even if the script is killed
ROAD_SERVER_ARGS=()
ROAD_HOST_ARGS=(
  --tap "640,360@6"          # the title screen is up by then
  --tap "640,490@10"         # the lobby is open and its carousel at rest: the centred room card
  --hold "640,500@16+5"      # the room has loaded and the table is up: the cannon fires at its interval
  --back@22                  # the back key at the table: the leave question
  --tap "500,230@23"         # its OK button: back to the lobby
)
