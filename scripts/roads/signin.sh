# The sign-in road: launch and quick login of a player whose today is day 10 of the calendar, with
# days 1 to 8 signed and day 9 missed. The hall's sign-in state (44107) makes the lobby open the
# calendar after login: days 1 to 8 stamped, day 9 with its make-up mark, day 10 blinking. A tap
# on day 10 signs it (44108); the answer stamps the day, shows its prize in the items-received
# panel and asks for the state again. The servers' log shows the state and the sign. Times are
# seconds of the run.
ROAD_FRAMES=720         # 18 s of game time at 40 frames a second, played in real time
ROAD_SERVER_SECONDS=35  # the servers stop by themselves even if the script is killed
ROAD_SERVER_ARGS=(--sign-in-day 10)
ROAD_HOST_ARGS=(
  --tap "640,360@6"          # the title screen is up by then
  --tap "352,417@13"         # the calendar is open: day 10 (second row, second cell)
)
ROAD_SUMMARY="the sign-in calendar on day 10: the day signed and its prize shown"
# What the road's check looks for in the host's and the servers' logs (N*TEXT: at least N times).
ROAD_EVENTS=(
  "UICtr: the hall login is accepted; the lobby is open"
  "hall: 44108 sign-in"
  "2*hall: 44107 sign-in state"
)
