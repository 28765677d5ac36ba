# Libraries the game calls: OpenSSL (MD5, remembered-password encryption), muParser (formula swim
# paths), jsoncpp (store purchase data), minizip with zlib (resource packs).
find_package(OpenSSL REQUIRED)
pkg_check_modules(MUPARSER REQUIRED IMPORTED_TARGET muparser)
pkg_check_modules(MINIZIP REQUIRED IMPORTED_TARGET minizip)
find_package(ZLIB REQUIRED)
target_link_libraries(fishhall_game PUBLIC OpenSSL::Crypto PkgConfig::MUPARSER PkgConfig::MINIZIP ZLIB::ZLIB)
