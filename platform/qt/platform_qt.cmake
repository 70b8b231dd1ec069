# The platform layer on Qt 6 Widgets: the image canvas, the paint box, spin
# edit, message boxes, file dialogs and the application with its error box,
# which show the messages translated.
find_package(Qt6 REQUIRED COMPONENTS Widgets)

add_library(platform_qt STATIC
  ${CMAKE_CURRENT_LIST_DIR}/TImageCanvas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TPaintBox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TSpinEdit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TQtMessages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TQtDialogs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TApplication.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SafeSave.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MessageTranslation.cpp
)
target_include_directories(platform_qt PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(platform_qt PUBLIC platform_core Qt6::Widgets)
