# Compiles the Java classes that tests load into a real JVM, and tells the JNI tests where they
# are (FISHHALL_TEST_JAVA_CLASSES). Uses the javac of the JDK whose jni.h the engine builds
# against, targeting Java 11 so that any newer JVM loads the classes too.
set(FH_JAVA_CLASSES_DIR ${CMAKE_BINARY_DIR}/tests/java-classes)
file(GLOB_RECURSE FH_JAVA_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.java)

find_program(FH_JAVAC javac HINTS ${JAVA_INCLUDE_PATH}/../bin NO_DEFAULT_PATH)
if(NOT FH_JAVAC)
  find_package(Java REQUIRED COMPONENTS Development)
  set(FH_JAVAC ${Java_JAVAC_EXECUTABLE})
endif()

add_custom_command(
  OUTPUT ${FH_JAVA_CLASSES_DIR}/.built
  COMMAND ${CMAKE_COMMAND} -E make_directory ${FH_JAVA_CLASSES_DIR}
  COMMAND ${FH_JAVAC} --release 11 -d ${FH_JAVA_CLASSES_DIR} ${FH_JAVA_SOURCES}
  COMMAND ${CMAKE_COMMAND} -E touch ${FH_JAVA_CLASSES_DIR}/.built
  DEPENDS ${FH_JAVA_SOURCES}
  COMMENT "Compiling the Java classes of the tests"
  VERBATIM)
add_custom_target(test_java_classes DEPENDS ${FH_JAVA_CLASSES_DIR}/.built)

# The JVM runner of the support library starts its JVM with these classes on the class path.
add_dependencies(test_support test_java_classes)
target_compile_definitions(test_support PUBLIC FISHHALL_TEST_JAVA_CLASSES="${FH_JAVA_CLASSES_DIR}")
