# The skill road: the development servers seat the player with the laser cannon (its gauge at
# 40 %); a held finger fires it until its shots have charged the gauge (the servers' log counts the
# energy up), a tap on the energy button that then shows arms the skill (the banner over the
# screen, the skill's name above the seat, the aiming line), and a tap on the table releases the
# beam: the log shows the release's shot (kind 103) and, when the beam has swept the table, its one
# hit report. Times are seconds of the run.
ROAD_FRAMES=1160        # 29 s of game time at 40 frames a second, played in real time
ROAD_SERVER_SECONDS=50  # the servers stop by themselves even if the script is killed
ROAD_SERVER_ARGS=(--cannon 14)
ROAD_HOST_ARGS=(
  --tap "640,360@6"          # the title screen is up by then
  --tap "640,350@10"         # the lobby is open and its carousel at rest: the centred room card
  --hold "640,500@16+2"      # the table is up: the laser fires and its shots charge the gauge
  --tap "170,130@19"         # the energy button beside my cannon (seat 3): the skill is armed
  --tap "640,420@23"         # the next touch releases the beam towards it
)
ROAD_SUMMARY="the laser cannon: the gauge charged, the skill armed, the beam released"
# What the road's check looks for in the host's and the servers' logs (N*TEXT: at least N times).
ROAD_EVENTS=(
  "UICtr: the hall login is accepted; the lobby is open"
  "hall: 44046 table snapshot"
  "hall: push fish wave"
  "hall: 44004 shot"
  "energy released (kind 103)"
  "hall: 44005 hit fish"
)
