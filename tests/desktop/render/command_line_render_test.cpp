/*
 * Runs the built command-line renderer as a separate process on small scenes and checks its exit
 * code, its messages and the picture it saves. The tests write a scene into a temporary folder,
 * which is also the child's working directory, so relative names in arguments and messages resolve
 * there. Most runs go through `runRenderer`, whose merged output and status the assertions then
 * read. The test of cut scenes starts its processes itself, because it also covers a second
 * program and needs a changed environment. Bounds on elapsed time catch a renderer that hangs or
 * that renders before it refuses.
 */
#include "support/picture_file.h"
#include "support/test_session.h"

#include <QElapsedTimer>
#include <QProcess>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>

namespace {

/// A red square in the upper half of the picture of "Camera 1", below the view's top edge; the camera "Away", which
/// comes first and so is not the active one, sees only the environment.
std::string sceneText()
{
    SceneText scene;
    scene.contents = SceneText::square("top", 11, 0, "1 0 0", 1.5);
    std::string text = scene.text();
    const std::string first = "camera \"Camera 1\"";
    // The text must contain the camera named in `first`: without it `find` gives `npos` and
    // `insert` throws.
    text.insert(text.find(first), "camera \"Away\" { position 100.0 0.0 5.0 direction 0.0 0.0 -1.0 up 0.0 1.0 0.0 "
                                  "fov 90.0 }\n");
    return text;
}

// The outcome of one run. A negative status comes from the test side and cannot be mistaken for an
// exit code, which lies in 0 to 255: -2 means the program did not start or finish in time, -3 that
// it crashed or was killed by a signal.
struct RendererRun {
    int status = -2;
    std::string messages;
};

/// With `fileLimit`, no file that the renderer writes may grow beyond that many bytes, as on a full disk.
RendererRun runRenderer(const TemporaryFolder& folder, const QStringList& arguments, rlim_t fileLimit = 0)
{
    QProcess program;
    // The modifier runs in the child between fork and exec, so the limit binds the renderer and
    // not the test process.
    if (fileLimit > 0)
        program.setChildProcessModifier([fileLimit] {
            const rlimit limit{fileLimit, fileLimit};
            setrlimit(RLIMIT_FSIZE, &limit);
            // Exceeding the limit raises SIGXFSZ, which ends a process by default. An ignored
            // signal stays ignored across exec, so the renderer's write fails with an error that
            // it can report instead.
            signal(SIGXFSZ, SIG_IGN);
        });
    program.setWorkingDirectory(QString::fromStdString(folder.path()));
    // Standard output and standard error share one stream, so tests can look for a message without
    // knowing which of the two carried it.
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(LUMETRA_BIN_DIR "/lumetra_render", arguments);
    RendererRun run;
    if (!program.waitForFinished(120000)) {
        // After the kill a second wait lets the process end before `program` is destroyed. The run
        // is returned with status -2 and no messages.
        program.kill();
        program.waitForFinished();
        return run;
    }
    run.messages = program.readAll().toStdString();
    run.status = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -3;
    return run;
}

bool isRed(const PictureFile& picture, int x, int y)
{
    // Red alone would not do, since a bright grey such as 0.9 0.9 0.9 has plenty of it; the low
    // green value tells the square from such an environment.
    return picture.value(x, y, 0) > 0.5f && picture.value(x, y, 1) < 0.3f;
}

} // namespace

TEST(CommandLineRender, WritesTheViewUprightAtTheAskedSize)
{
    TemporaryFolder folder;
    folder.write("s.zsn", sceneText());
    const QStringList common = {"-input", "s.zsn", "-width", "64", "-height", "32", "-rendertime", "1"};

    // The output is named relative to the working directory, while the message is expected to give
    // the full path.
    const RendererRun plain = runRenderer(folder, common + QStringList{"-output", "o.png"});
    ASSERT_EQ(plain.status, 0) << plain.messages;
    // What it renders with is a debug message, said only with -V.
    EXPECT_THAT(plain.messages, testing::Not(testing::HasSubstr("Width: 64")));
    EXPECT_THAT(plain.messages, testing::HasSubstr("Saved render to " + (folder / "o.png") + "\n"));
    EXPECT_THAT(plain.messages, testing::EndsWith("Exit done\n")) << "the renderer ended before the picture was told";
    const PictureFile picture(folder / "o.png");
    ASSERT_EQ(std::pair(picture.width, picture.height), std::pair(64, 32));
    // Row 9 of 32 is in the upper half and row 28 in the lower, so a picture saved upside down
    // fails here.
    EXPECT_TRUE(isRed(picture, 32, 9));
    EXPECT_FALSE(isRed(picture, 32, 28));
    // The scene's view, of 64 x 48, shows the environment above the square, and so does the wider picture.
    EXPECT_FALSE(isRed(picture, 32, 2));

    // The same pixel that was red through the active camera must not be red through "Away", which
    // shows that `-camera` took effect. The stray word "extra" is reported but does not stop the
    // run.
    const RendererRun away =
        runRenderer(folder, common + QStringList{"-output", "away.jpg", "-camera", "Away", "extra", "-V"});
    ASSERT_EQ(away.status, 0) << away.messages;
    EXPECT_THAT(away.messages, testing::HasSubstr("Unknown argument: \"extra\""));
    EXPECT_THAT(away.messages, testing::Not(testing::HasSubstr("Unknown argument: \"-V\"")));
    // One substring across several lines also fixes their order and that nothing is printed
    // between them.
    EXPECT_THAT(away.messages, testing::HasSubstr("Camera: \"Away\"\nRender time: 1\nOutput: \"away.jpg\"\nWidth: 64"));
    EXPECT_FALSE(isRed(PictureFile(folder / "away.jpg"), 32, 9));
}

TEST(CommandLineRender, SaysTheScenesWarningsAndWhereThePictureWentWithoutVAndItsReportOnlyWithV)
{
    // A value that the material does not have and a picture that is not there, in a scene of another folder.
    TemporaryFolder folder;
    SceneText scene;
    // The last text argument carries more than the colour 1 0 0: two further material parameters
    // follow it, one unknown and one naming a missing picture. Both give warnings, and the run
    // still has to succeed.
    scene.contents = SceneText::square("top", 11, 0,
                                       R"(1 0 0, "no_such_value" 3, "diffuse" ! "texture_rgb" { "texture" )"
                                       R"("/nowhere/gold leaf.png" })");
    // The scene lies in a subfolder but the output is expected in the working directory, so a
    // picture saved beside the scene would fail the test.
    folder.write("scenes/s.zsn", scene.text());
    for (const bool verbose : {false, true}) {
        QStringList arguments{"-input", "scenes/s.zsn", "-width", "16",      "-height",
                              "8",      "-rendertime",  "1",      "-output", "o.png"};
        if (verbose)
            arguments.append("-V");
        const RendererRun run = runRenderer(folder, arguments);
        ASSERT_EQ(run.status, 0) << run.messages;
        for (const std::string& line :
             {std::string(R"("zev_diffuse" does not have a parameter "no_such_value")"), std::string("has 1 warning"),
              std::string(R"(Cannot open image "/nowhere/gold leaf.png")"),
              "Saved render to " + (folder / "o.png") + "\n"})
            EXPECT_THAT(run.messages, testing::HasSubstr(line)) << (verbose ? "with -V" : "without -V");
        // Comparing the search result with `verbose` lets one check serve both runs: each text
        // must appear with -V and be absent without it.
        for (const char* line : {"Begin parsing", "Process time for", "Using ", "Started "})
            EXPECT_EQ(run.messages.find(line) != std::string::npos, verbose) << line << " in:\n" << run.messages;
    }
}

TEST(CommandLineRender, RefusesWhatItCannotDo)
{
    TemporaryFolder folder;
    folder.write("s.zsn", sceneText());
    // Each case pairs arguments with the reason expected. In the third, `-input` comes last and
    // has no value.
    const std::pair<QStringList, const char*> cases[] = {
        {{"-input", "s.zsn", "-output", "o.png", "-rendertime", "0"}, "Render time must be bigger than 0 seconds."},
        {{"-input", "s.zsn", "-output", "o.png", "-width", "wide"}, "Width and height must be bigger than 0."},
        {{"-output", "o.png", "-rendertime", "1", "-input"}, "Failed reading input file"},
        // A name that cannot be written is refused before the render time is spent, with the reason.
        {{"-input", "s.zsn", "-rendertime", "60", "-output", "no/such/folder/o.png"},
         "Failed to write the output file \"no/such/folder/o.png\": the folder \"no/such/folder\" does not exist"},
        {{"-input", "s.zsn", "-rendertime", "1", "-output", "o.pgn"},
         "Failed to write the output file \"o.pgn\": its suffix \"pgn\" names no image format that can be written"},
        {{"-input", "s.zsn", "-rendertime", "1"}, "Failed to write the output file \"\": no file is named (-output)"},
    };
    for (const auto& [arguments, message] : cases) {
        SCOPED_TRACE(message);
        QElapsedTimer clock;
        clock.start();
        const RendererRun run = runRenderer(folder, arguments);
        EXPECT_EQ(run.status, 255);
        EXPECT_THAT(run.messages, testing::HasSubstr(message));
        // The bound of 30 seconds is half of the 60 that one case asks for, so rendering first and
        // refusing afterwards would be noticed.
        EXPECT_LT(clock.elapsed(), 30'000) << "it is said at once, not after the render time";
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "o.png"));
}

TEST(CommandLineRender, WritesASceneOfEnvironmentAloneWithinItsTime)
{
    TemporaryFolder folder;
    SceneText scene;
    // With no contents the scene has no object, and the renderer must still end by itself and save
    // a picture.
    scene.contents.clear();
    folder.write("empty.zsn", scene.text());

    QElapsedTimer clock;
    clock.start();
    const RendererRun run = runRenderer(
        folder, {"-input", "empty.zsn", "-output", "e.png", "-width", "16", "-height", "8", "-rendertime", "2"});
    ASSERT_EQ(run.status, 0) << run.messages;
    // The 18 seconds beyond the requested 2 leave room for starting and saving on a slow machine.
    EXPECT_LT(clock.elapsed(), 20000);
    const PictureFile picture(folder / "e.png");
    EXPECT_EQ(std::pair(picture.width, picture.height), std::pair(16, 8));
}

TEST(CommandLineRender, EndsWithAClearErrorOnACutOrDamagedScene)
{
    TemporaryFolder folder;
    const std::string whole = sceneText();
    const std::string header = whole.substr(0, whole.find('\n') + 1);
    const std::string rest = whole.substr(header.size());
    // Opening a pipe for reading blocks until someone opens it for writing, which nobody does
    // here. A renderer that tried would hang until `runRenderer` gives up with status -2.
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);

    // The square's corners as a binary block, the last coordinate damaged.
    const std::string vertices = "[ -1.0 -1.0 0.0, -1.0 1.0 0.0, 1.0 1.0 0.0, 1.0 -1.0 0.0 ]";
    // This must match the text of the square exactly; the assertion stops the test if that text
    // changes, before `replace` is called with `npos`.
    const size_t at = whole.find(vertices);
    ASSERT_NE(at, std::string::npos);
    // The last value is finite, so a test for infinity alone would let it pass, yet its square,
    // 9e60, is far beyond the largest float, about 3.4e38.
    const float corners[] = {-1, -1, 0, -1, 1, 0, 1, 1, 0, 1, -1, 3e30f};
    const int32_t count = std::size(corners);
    // The literal is split because a hex escape takes every hex digit that follows: joined, \x03
    // and c would become the single byte 0x3c. After these four bytes come the count, 12, and then
    // 48 bytes of floats, in the machine's byte order.
    std::string block = "\x01\x02\x03"
                        "c";
    block.append(reinterpret_cast<const char*>(&count), sizeof count);
    block.append(reinterpret_cast<const char*>(corners), sizeof corners);
    std::string damaged = whole;
    damaged.replace(at, vertices.size(), "[ " + block + " ]");

    // The fifth case stops three characters after the camera's quoted name, which is 17 characters
    // long with its keyword. The last shows that losing an object to a damaged coordinate ends the
    // run with an error, not with a picture that lacks the square.
    const std::pair<std::string, std::string> cases[] = {
        {header + "icon bX" + std::string(40001, 'a'),
         "Error reading file \"s.zsn\" at line 2: unexpected end of file"},
        {header + "// Lumetra Sc", "Error reading file \"s.zsn\" at line 2: unexpected end of file"},
        {"", "Failed reading input file: \"s.zsn\": the file is too short to be a scene"},
        {"//---orvane:vor:9---\nrender\n", "the file's version is newer than this program reads"},
        {whole.substr(0, whole.find("camera \"Camera 1\"") + 20), "Error reading file \"s.zsn\" at line"},
        {header + "#include \"/dev/zero\"\n" + rest, "Cannot open include file \"/dev/zero\" (not a regular file)"},
        {header + "#include \"pipe\"\n" + rest, "Cannot open include file \"pipe\" (not a regular file)"},
        {damaged, "Object \"top\" is left out: a coordinate is too large"},
    };
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(message);
        folder.write("s.zsn", text);
        const RendererRun run = runRenderer(folder, {"-input", "s.zsn", "-output", "o.png", "-rendertime", "1"});
        EXPECT_EQ(run.status, 255);
        EXPECT_THAT(run.messages, testing::HasSubstr(message));
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "o.png"));
    // The damaged mesh is named with the file and the line where the reader found it.
    folder.write("s.zsn", damaged);
    EXPECT_THAT(runRenderer(folder, {"-input", "s.zsn", "-output", "o.png"}).messages,
                testing::ContainsRegex("Error: s\\.zsn:[0-9]+: Object \"top\" is left out"));

    // The pipe and the endless device are now the scene itself rather than an include, and must be
    // refused as well.
    for (const char* input : {"pipe", "/dev/zero"}) {
        const RendererRun run = runRenderer(folder, {"-input", input, "-output", "o.png", "-rendertime", "1"});
        EXPECT_EQ(run.status, 255) << input;
        EXPECT_THAT(run.messages, testing::HasSubstr(input)) << input;
    }
}

TEST(CommandLineRender, BothProgramsSayACutSceneOnceWithTheLineWhereItEnds)
{
    TemporaryFolder folder;
    const std::string whole = sceneText();
    const std::string header = whole.substr(0, whole.find('\n') + 1);
    // Twelve characters reach just past `surface "zev`, so this cut falls inside a quoted name.
    const std::string material = whole.substr(0, whole.find("surface \"zev_diffuse\"") + 12);
    const float corners[] = {-1, -1, 0, -1, 1, 0, 1, 1, 0, 1, -1, 0};
    const int32_t count = std::size(corners);
    std::string block = header + "object \"o\" { geometry \"triangles\" { \"vertices\" [ \x01\x02\x03"
                                 "c";
    block.append(reinterpret_cast<const char*>(&count), sizeof count);
    // The count promises 12 floats, 48 bytes, but half of them follow, 24 bytes, so the file ends
    // within the binary data.
    block.append(reinterpret_cast<const char*>(corners), sizeof corners / 2);

    // Each cut, and the lines that the reader prints about it before the program says that it could not read the file.
    const std::string place = "Error reading file \"s\\.zsn\" at line [0-9]+: unexpected end of file";
    // The fourth cut drops the unfinished last line and so ends right after a line break. An empty
    // file has no reader lines, since the programs' own messages give the reason.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {header + "icon bX" + std::string(40001, 'a'), {place}},
        {block,
         {"Fatal error reading \"s\\.zsn\"\\. It is truncated\\.",
          "Warning: s\\.zsn:2: Input file is truncated \\(reading 24 bytes of binary data\\)", place}},
        {material, {place}},
        {material.substr(0, material.rfind('\n') + 1), {place}},
        {"", {}},
    };
    const std::pair<const char*, QStringList> programs[] = {
        {"lumetra_render", {"-input", "s.zsn", "-output", "o.png", "-rendertime", "1"}},
        {"lumetra4", {"-render", "s.zsn"}},
    };
    for (const auto& [text, reader] : cases) {
        folder.write("s.zsn", text);
        for (const auto& [program, arguments] : programs) {
            SCOPED_TRACE(std::string(program) + " of a scene cut at byte " + std::to_string(text.size()));
            QProcess run;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            // Without these variables neither program can count on a display, nor on a platform
            // plugin chosen by the tester's environment.
            for (const char* display : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
                environment.remove(display);
            environment.insert("LUMETRA4", QString::fromStdString(folder / "root"));
            run.setProcessEnvironment(environment);
            run.setWorkingDirectory(QString::fromStdString(folder.path()));
            run.setProcessChannelMode(QProcess::MergedChannels);
            run.start(QString(LUMETRA_BIN_DIR "/") + program, arguments);
            ASSERT_TRUE(run.waitForFinished(120'000));
            EXPECT_EQ(run.exitCode(), 255);

            // The program's own line follows what the reader said, and nothing else names the file.
            std::vector<testing::Matcher<std::string>> expected;
            for (const std::string& line : reader)
                expected.push_back(testing::MatchesRegex(line));
            // Converting to `std::string` compares the characters; comparing two `const char*`
            // would compare addresses.
            if (std::string(program) == "lumetra_render") {
                expected.push_back(text.empty() ? testing::MatchesRegex("Failed reading input file: \"s\\.zsn\": "
                                                                        "the file is too short to be a scene")
                                                : testing::MatchesRegex("Failed reading input file: \"s\\.zsn\""));
            } else {
                if (text.empty())
                    expected.push_back(testing::MatchesRegex("Error: Failed reading input file \"s\\.zsn\": "
                                                             "the file is too short to be a scene"));
                expected.push_back(testing::MatchesRegex("Failed reading input file \"s\\.zsn\"\\. Please contact .*"));
            }
            std::vector<std::string> told;
            // Other output is left out of the comparison, so the programs may print more as long
            // as it does not name the scene.
            for (const QString& line : QString(run.readAll()).split('\n'))
                if (line.contains("s.zsn"))
                    told.push_back(line.toStdString());
            // Number and order must both match, so a message said twice fails. For the cut binary
            // block `lumetra4` must give four lines: three from the reader and one of its own.
            EXPECT_THAT(told, testing::ElementsAreArray(expected));
        }
    }
}

TEST(CommandLineRender, AFullDiskLeavesTheEarlierPicture)
{
    TemporaryFolder folder;
    folder.write("s.zsn", sceneText());
    folder.write("o.png", "earlier");
    // At 256 x 256 the picture is meant to outgrow the limit of 1024 bytes, so that saving fails
    // midway. Status 255 rather than -3 shows that the renderer handled the failure and was not
    // killed by the signal.
    const RendererRun run = runRenderer(
        folder, {"-input", "s.zsn", "-width", "256", "-height", "256", "-rendertime", "1", "-output", "o.png"}, 1024);
    EXPECT_EQ(run.status, 255) << run.messages;
    EXPECT_THAT(run.messages, testing::HasSubstr("Failed to write the output file"));
    std::ifstream kept(folder / "o.png");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "earlier");
    // A partly written file under another name must not stay behind either.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        EXPECT_THAT(entry.path().filename().string(), testing::AnyOf("s.zsn", "o.png"));
}
