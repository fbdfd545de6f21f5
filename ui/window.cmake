# The window, its chrome and menus, start-up, and the program itself.
add_library(pelm_ui STATIC
  ${CMAKE_CURRENT_LIST_DIR}/chrome.cpp
  ${CMAKE_CURRENT_LIST_DIR}/error_report.cpp
  ${CMAKE_CURRENT_LIST_DIR}/flat_menu_style.cpp
  ${CMAKE_CURRENT_LIST_DIR}/form_create.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game_handlers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/key_preview.cpp
  ${CMAKE_CURRENT_LIST_DIR}/main_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/measure_hooks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menu_point.cpp
  ${CMAKE_CURRENT_LIST_DIR}/popup_menus.cpp
  ${CMAKE_CURRENT_LIST_DIR}/quit_signals.cpp
  ${CMAKE_CURRENT_LIST_DIR}/records_commands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/saved_game_commands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_commands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_host.cpp
)
target_link_libraries(pelm_ui PUBLIC
  pelm_game pelm_ui_render pelm_ui_records pelm_storage pelm_media pelm_assets Qt6::Widgets)

add_executable(pelm-balls ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(pelm-balls PRIVATE pelm_ui)
set_target_properties(pelm-balls PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
if(TARGET pelm_runtime_files)
  add_dependencies(pelm-balls pelm_runtime_files)
endif()
