# The photo road: quick login, the lobby's avatar opens the own profile, its edit button and the
# head button open the phone's head-picture chooser (the host's Java layer), and at 16 s the
# chooser stores a new picture and reports it ("setHeadIcon"). The game uploads both cut pictures
# to the avatar server (4402), tells the hall (44050), and on its answer shows the new picture in
# the profile and the lobby's header. devassets/photo adds the server switch that shows players'
# own pictures. The servers' log shows the upload and the confirmation. Times are seconds of the run.
ROAD_FRAMES=880         # 22 s of game time at 40 frames a second, played in real time
ROAD_SERVER_SECONDS=45  # the servers stop by themselves even if the script is killed
ROAD_SERVER_ARGS=()
ROAD_HOST_ARGS=(
  --resources devassets/photo
  --tap "640,360@6"          # the title screen is up by then
  --tap "75,650@11"          # the lobby's avatar: the own profile
  --tap "1006,277@13"        # "修改资料": edit mode, the head button takes touches
  --tap "300,392@14"         # the head button: the Java layer's chooser opens
  --java "setHeadIcon@16"    # a picture is picked: stored, reported, uploaded 1.5 s later
)
ROAD_SUMMARY="the profile's head picture: chosen, uploaded to the avatar server, shown"
# What the road's check looks for in the host's and the servers' logs (N*TEXT: at least N times).
ROAD_EVENTS=(
  "UICtr: the hall login is accepted; the lobby is open"
  "fishhall: java: callback setHeadIcon"
  "avatar: 4402 avatar upload"
  "hall: 44050 head picture uploaded"
  "UICtr: the avatar is uploaded"
)
