# Precompiled Qt headers. Parsing Qt's headers is most of the compile time
# of every file, and a clean build (CI starts with no compiler cache) pays it
# once per file in each of its two trees. So the headers are compiled once
# per kind of target and reused by every target of that kind:
#   CORE      - Qt Core and the standard library, for core's libraries; the
#               ground floor's (model) compiles it and the others reuse it,
#               since the sanitizer tree gives them all libFuzzer's coverage
#               flags that no other target has;
#   GUI       - Qt Core, Gui and Widgets on top, for the widget libraries and
#               the program;
#   CORE_TEST - CORE and Qt Test, for the tests of core;
#   GUI_TEST  - GUI, Qt Test and printing, for the tests of the windows.
# A precompiled header only fits a compile with the same flags and macros.
# Qt makes every target that uses it -fPIC, libraries and executables
# alike, so one small provider target per kind compiles the header for all
# of them. The providers link the Qt modules and nothing else: a macro the
# header reads that a user defines otherwise makes clang refuse the header
# and gcc silently parse everything again. Hence the test kinds:
#   - undefine the per-directory QT_TESTCASE_BUILDDIR and _SOURCEDIR that
#     Qt Test gives each test (they only serve QFINDTESTDATA, which no test
#     uses), in the provider and in every test alike;
#   - link every test of the windows with Qt Network, whose macro Qt Test
#     reads, so that all of them define the same modules;
#   - compile the test code without optimisation: it runs for moments and
#     only calls the code under test, which keeps its release flags, and
#     optimising it was a third of its compile time.
#
# quillory_use_pch(<target> <kind>) gives one target its kind's header;
# quillory_use_pch_under(<dir> <kind>) gives it to every library and
# executable defined in a source directory and the ones below it, so that
# a new library under src/gui needs no line of its own. A test-kind target
# that does not link Qt Test (a helper program) gets the plain kind.
option(QUILLORY_PCH "Precompile the Qt headers (faster clean builds)" ON)

set(QUILLORY_PCH_CORE_HEADERS
    <algorithm> <array> <functional> <memory> <optional> <utility> <vector>
    <QByteArray> <QCoreApplication> <QDate> <QDateTime> <QDir> <QFile> <QFileInfo>
    <QHash> <QIODevice> <QList> <QLocale> <QObject> <QPointer> <QProcess>
    <QRegularExpression> <QStandardPaths> <QString> <QStringList> <QTemporaryDir>
    <QTextStream> <QTimer> <QVariant>)
set(QUILLORY_PCH_GUI_HEADERS ${QUILLORY_PCH_CORE_HEADERS}
    <QAction> <QClipboard> <QColor> <QFont> <QGuiApplication> <QKeyEvent>
    <QKeySequence> <QMimeData> <QMouseEvent> <QPageLayout> <QPainter>
    <QAbstractItemView> <QApplication> <QCheckBox> <QComboBox> <QDialog>
    <QGridLayout> <QHBoxLayout> <QHeaderView> <QLabel> <QLineEdit> <QMainWindow>
    <QMenu> <QMessageBox> <QPushButton> <QTabWidget> <QTableView> <QToolButton>
    <QVBoxLayout> <QWidget>)
set(QUILLORY_PCH_TEST_HEADERS
    <QBuffer> <QElapsedTimer> <QSettings> <QSignalSpy> <QTest>)
set(QUILLORY_PCH_CORE_TEST_HEADERS ${QUILLORY_PCH_CORE_HEADERS} ${QUILLORY_PCH_TEST_HEADERS})
set(QUILLORY_PCH_GUI_TEST_HEADERS ${QUILLORY_PCH_GUI_HEADERS} ${QUILLORY_PCH_TEST_HEADERS}
    <QImage> <QPrinter>)
set(QUILLORY_PCH_CORE_TEST_MODULES Qt6::Core Qt6::Test)
set(QUILLORY_PCH_GUI_TEST_MODULES
    Qt6::Core Qt6::Gui Qt6::Widgets Qt6::PrintSupport Qt6::Network Qt6::Test)
set(QUILLORY_PCH_TEST_OPTIONS -O0 -UQT_TESTCASE_BUILDDIR -UQT_TESTCASE_SOURCEDIR)

# CMake compiles a target's header only for a source that uses it, so the
# providers' one source does, though it needs nothing from it.
set(QUILLORY_PCH_STUB ${CMAKE_CURRENT_LIST_DIR}/pchstub.cpp)

# The providers are made here, in the top directory, so that their flags are
# those every target starts from; one nobody uses is never built.
function(_quillory_pch_provider kind)
    string(TOLOWER quillory_pch_${kind} provider)
    add_library(${provider} STATIC EXCLUDE_FROM_ALL ${QUILLORY_PCH_STUB})
    if(kind MATCHES "_TEST$")
        target_link_libraries(${provider} PRIVATE ${QUILLORY_PCH_${kind}_MODULES})
        target_compile_options(${provider} PRIVATE ${QUILLORY_PCH_TEST_OPTIONS})
    elseif(kind STREQUAL "GUI")
        target_link_libraries(${provider} PRIVATE Qt6::Core Qt6::Gui Qt6::Widgets)
    else()
        target_link_libraries(${provider} PRIVATE Qt6::Core)
    endif()
    set_target_properties(${provider} PROPERTIES AUTOMOC OFF)
    target_precompile_headers(${provider} PRIVATE ${QUILLORY_PCH_${kind}_HEADERS})
    _quillory_pch_cacheable(${provider})
endfunction()

# ccache (with the sloppiness the scripts set) can keep a clang
# precompiled header only when it carries no time stamp.
function(_quillory_pch_cacheable target)
    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        target_compile_options(${target} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
    endif()
endfunction()

if(QUILLORY_PCH)
    _quillory_pch_provider(CORE)
    if(TARGET Qt6::Widgets)
        _quillory_pch_provider(GUI)
    endif()
    if(TARGET Qt6::Test)
        _quillory_pch_provider(CORE_TEST)
        if(TARGET Qt6::Widgets)
            _quillory_pch_provider(GUI_TEST)
        endif()
    endif()
endif()

function(quillory_use_pch target kind)
    if(NOT QUILLORY_PCH)
        return()
    endif()
    get_target_property(type ${target} TYPE)
    get_target_property(own ${target} PRECOMPILE_HEADERS)
    get_target_property(reused ${target} PRECOMPILE_HEADERS_REUSE_FROM)
    if(own OR reused OR NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|OBJECT_LIBRARY)$")
        # Shared libraries and modules (hidden visibility, few files)
        # compile as they are.
        return()
    endif()
    if(kind MATCHES "_TEST$")
        get_target_property(links ${target} LINK_LIBRARIES)
        if(NOT "Qt6::Test" IN_LIST links)
            string(REGEX REPLACE "_TEST$" "" kind ${kind})
        else()
            target_link_libraries(${target} PRIVATE ${QUILLORY_PCH_${kind}_MODULES})
            target_compile_options(${target} PRIVATE ${QUILLORY_PCH_TEST_OPTIONS})
        endif()
    endif()
    if(kind STREQUAL "CORE" AND target STREQUAL "quillory_core_model")
        target_precompile_headers(${target} PRIVATE ${QUILLORY_PCH_CORE_HEADERS})
        _quillory_pch_cacheable(${target})
    elseif(kind STREQUAL "CORE" AND NOT type STREQUAL "EXECUTABLE")
        target_precompile_headers(${target} REUSE_FROM quillory_core_model)
    else()
        string(TOLOWER quillory_pch_${kind} provider)
        target_precompile_headers(${target} REUSE_FROM ${provider})
    endif()
    if(type STREQUAL "EXECUTABLE")
        # A test includes its own moc output, which leaves the generated
        # file of its target empty; loading the header would be all of
        # that file's cost.
        get_target_property(binary_dir ${target} BINARY_DIR)
        set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp
            TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
endfunction()

function(quillory_use_pch_under dir kind)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(skip ${target} QUILLORY_NO_PCH)
        if(NOT skip)
            quillory_use_pch(${target} ${kind})
        endif()
    endforeach()
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(subdir IN LISTS subdirs)
        quillory_use_pch_under(${subdir} ${kind})
    endforeach()
endfunction()
