# Libraries the game calls, each linked to the layer that calls it: OpenSSL (MD5) to the data, and
# (the key store's sealing) to the platform, minizip with zlib (resource packs) to the platform,
# whose zip reader shows them in its header, muParser (formula swim paths) to the fishing table.
# jsoncpp comes with the engine.
find_package(OpenSSL REQUIRED)
pkg_check_modules(MUPARSER REQUIRED IMPORTED_TARGET muparser)
pkg_check_modules(MINIZIP REQUIRED IMPORTED_TARGET minizip)
find_package(ZLIB REQUIRED)
target_link_libraries(fishhall_data PRIVATE OpenSSL::Crypto)
target_link_libraries(fishhall_platform PUBLIC PkgConfig::MINIZIP ZLIB::ZLIB PRIVATE OpenSSL::Crypto)
target_link_libraries(fishhall_fishing PRIVATE PkgConfig::MUPARSER)
