# The account road: instead of the title tap (the device's quick login), the title's account
# button opens the account login panel; an account and a password are typed into its boxes, the
# remember switch is turned on and the login button sends the account login (103). Then the
# fishing road's lobby, room card and held touch at the table. Times are seconds of the run.
ROAD_FRAMES=1080        # 27 s of game time at 40 frames a second, played in real time
ROAD_SERVER_SECONDS=45  # the servers stop by themselves even if the script is killed
ROAD_SERVER_ARGS=()
ROAD_HOST_ARGS=(
  --tap "190,650@6"          # the title's account button
  --tap "678,440@7"          # the account box takes the keyboard
  --type "player01@7.5"
  --tap "678,370@8"          # the password box takes it
  --type "secret88@8.5"
  --tap "612,300@9"          # remember the password
  --tap "536,215@9.5"        # log in: 103, then the hall
  --tap "640,350@13"         # the lobby is open and its carousel at rest: the centred room card
  --hold "640,500@19+6"      # the table is up: the cannon fires at its interval
)
ROAD_SUMMARY="the title's account login panel, typed in, then the lobby and the table"
# What the road's check looks for in the host's and the servers' logs (N*TEXT: at least N times).
ROAD_EVENTS=(
  "login: 103 account login"
  "UICtr: the hall login is accepted; the lobby is open"
  "hall: 44046 table snapshot"
  "hall: push fish wave"
  "hall: 44004 shot"
  "hall: 44005 hit fish"
  "-> 44005 caught"
)
