# Libraries the engine layer calls. JNI needs only its headers here: every call goes through the
# JNIEnv function table, and a JVM (libjvm) is loaded at run time only by whoever creates one.
pkg_check_modules(TINYXML2 REQUIRED IMPORTED_TARGET tinyxml2)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(JSONCPP REQUIRED IMPORTED_TARGET jsoncpp)
# Debian's OpenJDK 17 (openjdk-17-jdk-headless) unless JAVA_HOME names another.
if(NOT DEFINED ENV{JAVA_HOME} AND EXISTS /usr/lib/jvm/java-17-openjdk-amd64)
  set(JAVA_HOME /usr/lib/jvm/java-17-openjdk-amd64)
endif()
find_package(JNI REQUIRED COMPONENTS JVM)
target_include_directories(engine PUBLIC ${JNI_INCLUDE_DIRS})
target_link_libraries(engine PUBLIC PkgConfig::TINYXML2 PkgConfig::CURL PkgConfig::JSONCPP ${CMAKE_DL_LIBS})
set(FISHHALL_JVM_LIBRARY ${JAVA_JVM_LIBRARY} CACHE FILEPATH "libjvm used by tests that start a JVM")
target_compile_definitions(engine PUBLIC FISHHALL_JVM_LIBRARY="${JAVA_JVM_LIBRARY}")
# PNG pictures are decoded with libpng (libpng-dev) into RGBA pixels kept for a drawing backend.
pkg_check_modules(LIBPNG REQUIRED IMPORTED_TARGET libpng)
target_link_libraries(engine PUBLIC PkgConfig::LIBPNG)
# Labels are drawn with FreeType (libfreetype-dev) by the software renderer in engine/render.
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
target_link_libraries(engine PUBLIC PkgConfig::FREETYPE)
