#include "01_run/lgo.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <sys/stat.h>

#include "01_run/load_case_failure_reports.h"
#include "01_run/load_case_loop.h"
#include "02_input/close_rounded_depths.h"
#include "02_input/convert_input_units.h"
#include "02_input/list_directed.h"
#include "02_input/read_input_data.h"
#include "03_echo/print_input_data.h"
#include "04_section/compute_section_properties_and_ei.h"
#include "06_analyses/compute_pile_buckling.h"
#include "06_analyses/compute_pile_head_stiffness_matrix.h"
#include "06_analyses/compute_pushover_analysis.h"
#include "06_analyses/compute_py_curves_at_output_depths.h"
#include "06_analyses/print_summary_pile_head_responses.h"
#include "07_solver/assign_nodes_to_sections.h"
#include "08_soil/compute_layering_corrections.h"
#include "11_services/errors.h"
#include "11_services/fortran_fields.h"
#include "11_services/open_regular_file.h"
#include "11_services/plot_records.h"
#include "11_services/report_writers.h"

namespace tarvo {

namespace {

constexpr const char* kProgramVersion = "2019-11.002";
constexpr const char* kHeaderWord = "TARVOP11";

double Wall_Seconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void Fill_Soil_Type_Codes(Model& m) {
  static const char* const codes[20] = {
      "SoftClay", "SoftClyJ", "StfClyBW", "StfClyAW", "StfClyAK", "Sand",     "API Sand",
      "Liq Sand", "HyLiqSnd", "WeakRock", "Vuggy LS", "Piedmont", "MassRock", "KS Loess",
      "Cem Silt", "Elast SG", "User p-y", "Frz Soil", "Undefined", "Undefined"};
  for (int i = 1; i <= 20; ++i) {
    std::string code = codes[i - 1];
    code.resize(10, ' ');
    m.Soil_Type_Code_Table[i] = code;
  }
}

void Per_Call_Resets(Model& m) {
  Fill_Soil_Type_Codes(m);
  m.Num_Section_Points = 0;
  Clear_Warning_Counts(m);
  m.Warning_Total = 0;
  m.b_LRFD_Moment_Overloaded = false;
  m.b_LRFD_Shear_Overloaded = false;
  m.i_Error_Code = 0;
  m.b_PrintSummaryOnly = false;
  m.b_PrintAllNodes = true;
  m.b_PrintNarrowReport = false;
  m.b_Cyclic = false;
  m.Num_Cases_To_Run = 0;
  m.Num_Analysed_Cases = 0;
  m.Num_Converged_Cases = 0;
  m.Num_Special_Analyses_Reported = 0;
  m.DefaultJFactor = 0.5;
  m.YNode.fill(0.0);
  m.XEqTopBelowGround[1] = 0.0;
  for (int i = 2; i <= kMaxSoilLayers; ++i) {
    m.XEqTopBelowGround[i] = -10000.0;
    m.b_SkipLayeringCorrection[i] = false;
  }
  m.b_ComputingKmatrix = false;
  m.b_Elastoplastic_Curves = false;
  char cwd[4096];
  m.Run_File_Names.CurrentDirectory = getcwd(cwd, sizeof cwd) ? cwd : "";
  m.Input = InputSource{};
}

// A NAMES.DAT line: one field of 256 characters, trailing blanks and CR dropped.
std::string Name_Field(std::string line) {
  if (line.size() > kInputLineLength) line.resize(kInputLineLength);
  while (!line.empty() && (line.back() == ' ' || line.back() == '\r' || line.back() == '\t'))
    line.pop_back();
  return line;
}

// The line a NAMES.DAT may hold after its four names, followed by the four
// paths the files are opened through in place of their names, which stay what
// the run reports: a host that has checked the files and holds them open names
// its own descriptors there. The public header calls it TARVO_OPENED_THROUGH.
constexpr std::string_view kOpenedThrough = "Opened through:";

bool Is_Blank(const std::string& s) { return s.find_first_not_of(" \t") == std::string::npos; }

void Names_Error(Model& m, int n, std::string_view text) {
  Write_Records(m, kMessages, {"", "", Runtime_Error_Title(n), "", text});
  Set_Error_Code(m, Message_Code(200 + n), 200 + n);
}

// Reads NAMES.DAT; false when the run must end. `open_paths` gets what each of
// the four files is opened through: its name, or the path given for it after
// the line kOpenedThrough.
bool Read_Names_File(Model& m, std::array<std::string, 4>& open_paths) {
  struct stat info {};
  std::string text;
  const int fd = Open_Regular_File("NAMES.DAT", O_RDONLY, info);
  const bool read = fd >= 0 && Read_Whole_File(fd, text);
  if (fd >= 0) close(fd);
  if (!read) {
    Names_Error(m, 2, "Contents of file NAMES.DAT is corrupted.");
    return false;
  }
  // A byte-order mark, as an editor may save the file with, is no part of the first name.
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
  std::istringstream names(text);
  static const char* const corrupted[4] = {
      "The name of the input data file is corrupted.",
      "The name of the output report file is corrupted.",
      "The name of the plot output file is corrupted.",
      "Name of runtime message file is corrupted"};
  std::string* targets[4] = {&m.Run_File_Names.Input, &m.Run_File_Names.Report,
                             &m.Run_File_Names.Plot, &m.Run_File_Names.Message};
  for (int i = 0; i < 4; ++i) {
    std::string line;
    if (!std::getline(names, line)) {
      Names_Error(m, 3 + i, corrupted[i]);
      return false;
    }
    *targets[i] = Name_Field(line);
    // A path ends at a NUL byte: opened, the name would be cut to another
    // file's, which the run would read or overwrite. The line cannot be read
    // as a name, as one that is missing.
    if (targets[i]->find('\0') != std::string::npos) {
      Names_Error(m, 3 + i, corrupted[i]);
      return false;
    }
  }
  static const char* const blank[4] = {
      "Input data filename information corrupted. No analysis was performed.",
      "Output filename information is corrupted. No analysis was performed.",
      "Plot output filename information is corrupted. No analysis was performed.",
      "Run message filename information is corrupted. No analysis performed."};
  for (int i = 0; i < 4; ++i) {
    if (Is_Blank(*targets[i])) {
      // No file of the run is open yet: the block goes to the standard error stream.
      std::fprintf(stderr, "%s\n\n%s\n", Runtime_Error_Title(17).c_str(), blank[i]);
      Set_Error_Code(m, Message_Code(217), 217);
      return false;
    }
  }
  for (int i = 0; i < 4; ++i) open_paths[i] = *targets[i];
  std::string line;
  if (!std::getline(names, line) || Name_Field(line) != kOpenedThrough) return true;
  std::array<std::string, 4> through;
  for (std::string& path : through) {
    if (!std::getline(names, path)) return true;
    if (!path.empty() && path.back() == '\r') path.pop_back();
    if (path.empty()) return true;
  }
  open_paths = through;
  return true;
}

// `reason`: the system's, of the failed call.
void File_Error(Model& m, const std::string& path, std::string_view what, std::string_view reason) {
  Raise_Runtime_Error(m, 18,
                      {"Problem: The " + std::string(what) + " " + path +
                           " could not be opened: " + std::string(reason) + ".",
                       "Solution: Check that the path in NAMES.DAT is correct and that the "
                       "file can be read or written."});
}

// The system's text for the error number of a failed call (0 when it set none).
std::string System_Reason(int error) { return std::strerror(error != 0 ? error : EIO); }

bool Same_File(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// The reason an open by Open_Regular_File failed.
std::string Open_Failure_Reason() {
  return errno == 0 ? "it is not a regular file" : System_Reason(errno);
}

// Opens a file of the run by the path it is opened through. A path
// /proc/self/fd/N names this process's descriptor N, which a host that checked
// and holds the file hands over; where /proc is not mounted (a bare chroot) the
// open finds nothing, and the descriptor itself is taken, so that the file used
// is still the one held, never what its name leads to by then.
int Open_Run_File(const std::string& path, int flags, struct stat& info) {
  const int fd = Open_Regular_File(path, flags, info);
  constexpr std::string_view kHeld = "/proc/self/fd/";
  if (fd >= 0 || errno != ENOENT || !path.starts_with(kHeld)) return fd;
  int held = -1;
  const char* const end = path.data() + path.size();
  const auto [last, failed] = std::from_chars(path.data() + kHeld.size(), end, held);
  const int access = failed == std::errc{} && last == end ? fcntl(held, F_GETFL) : -1;
  if (access < 0) {
    errno = ENOENT;
    return -1;
  }
  if ((flags & O_ACCMODE) != O_RDONLY && (access & O_ACCMODE) != O_RDWR) {
    errno = EBADF;
    return -1;
  }
  const int copy = fcntl(held, F_DUPFD_CLOEXEC, 0);
  if (copy < 0) return -1;
  // The copy shares its offset with the host's descriptor: the run reads and
  // writes from the file's start.
  if (fstat(copy, &info) != 0 || !S_ISREG(info.st_mode) || lseek(copy, 0, SEEK_SET) != 0) {
    close(copy);
    errno = 0;
    return -1;
  }
  return copy;
}

// Opens the four files; false when the run must end. Each is opened without
// waiting on what its name leads to, and only a regular file is kept: a named
// pipe or a device, even one put in the file's place while the run starts, is
// refused rather than waited on or written to.
bool Open_Run_Files(Model& m, const std::array<std::string, 4>& open_paths) {
  const auto& names = m.Run_File_Names;
  struct stat info {};
  const int input = Open_Run_File(open_paths[0], O_RDONLY, info);
  if (input < 0) {
    File_Error(m, names.Input, "input data file", Open_Failure_Reason());
    return false;
  }
  errno = 0;
  const bool loaded = Load_Input_File(m, input);
  close(input);
  if (!loaded) {
    File_Error(m, names.Input, "input data file", System_Reason(errno));
    return false;
  }
  const bool comma = m.Decimal_Separator_Mode == "COMMA";
  // What each output opened turned out to be: an output that is the input, or
  // an output opened before, is refused before it is emptied, so that no run
  // writes over its own input or splices two outputs into one file, whatever
  // the names lead to by the time they are opened.
  struct stat opened[3] {};
  const char* opened_what[3] = {};
  int count = 0;
  std::size_t next_path = 1;
  for (const Output_File& f : Output_Files(m)) {
    f.sink->comma = f.sink != &m.Plot && comma;  // the plot file always uses the point
    struct stat output {};
    const int fd = Open_Run_File(open_paths[next_path++], O_RDWR | O_CREAT, output);
    if (fd < 0) {
      File_Error(m, *f.path, f.what, Open_Failure_Reason());
      return false;
    }
    std::string same;
    if (Same_File(output, info)) same = "it is the input data file";
    for (int i = 0; same.empty() && i < count; ++i)
      if (Same_File(output, opened[i])) same = std::string("it is the ") + opened_what[i];
    if (!same.empty()) {
      close(fd);
      File_Error(m, *f.path, f.what, same);
      return false;
    }
    if (ftruncate(fd, 0) != 0) {
      const int error = errno;
      close(fd);
      File_Error(m, *f.path, f.what, System_Reason(error));
      return false;
    }
    opened[count] = output;
    opened_what[count++] = f.what;
    errno = 0;
    f.sink->file = fdopen(fd, "w+");
    if (!f.sink->file) {
      const int error = errno;
      close(fd);
      File_Error(m, *f.path, f.what, System_Reason(error));
      return false;
    }
  }
  if (info.st_size < 1) {
    Write_Records(m, kMessages,
                  {"", "", "**** Input Data Error No. 25 ****", "",
                   "Size of the input data file is 0 bytes. No analysis could be performed.", ""});
    Set_Error_Code(m, "INP00025", 125);
    return false;
  }
  return true;
}

// The first blank- or comma-delimited item of the first line, as eight characters.
std::string Header_Word(const Model& m) {
  if (m.Input.lines.empty()) return "3";
  const std::string& line = m.Input.lines.front();
  auto begin = line.find_first_not_of(" \t");
  if (begin == std::string::npos) return "3";
  auto end = line.find_first_of(" \t,", begin);
  std::string word = line.substr(begin, end == std::string::npos ? end : end - begin);
  if (word.size() > 8) word.resize(8);
  return word;
}

// Whether the run must end: an error is set, or a write to one of the outputs
// failed (which sets runtime error 18).
bool Run_Ends(Model& m) { return Output_Write_Failed(m) || m.i_Error_Code > 0; }

void Section_Message(Model& m, const char* text, int s) {
  Write_Message(m, text + Format_I0(s));
}

void Section_Report_Heading(Model& m, int s) {
  Write_String(m, "Pile Section No. " + Format_I0(s) + ":");
  Write_String(m, "-------------------");
}

void Compute_EI_Only(Model& m) {
  Write_Plot_Line2(m);
  const EIThrustList input_thrusts = m.EI_Thrust_List;
  for (int s = 1; s <= m.Num_Pile_Sections; ++s) {
    m.i_CurrentSection = s;
    Section_Message(m, "Start computing nonlinear bending stiffness of EI only section ", s);
    if (s == 1) {
      Print_Centered_Heading(m, "Computations of Nominal Moment Capacity and Nonlinear Bending Stiffness");
      Write_String(m, "Axial thrust force values were determined from input values");
      Write_Line_End(m);
      Write_String(m, "Number of Pile Sections Analyzed = " + Format_I0(m.Num_Pile_Sections));
      Write_Line_End(m);
    }
    Section_Report_Heading(m, s);
    // Each section starts from the whole list read: the previous section may
    // have kept only the thrusts inside its own capacities.
    m.EI_Thrust_List = input_thrusts;
    Compute_Section_Properties_And_EI(m);
    if (Run_Ends(m)) return;
    Section_Message(m, "Completed computing nonlinear bending stiffness of EI only section ", s);
    Write_Message(m, "");
  }
}

void Build_Run_Nodes(Model& m) {
  const int n = m.Num_Pile_Increments;
  m.NumNodes = n + 1;
  m.HInc = n > 0 ? m.PileLength / n : 0.0;
  for (int i = 1; i <= m.NumNodes && i <= kMaxNodeArray; ++i) m.XNode[i] = (i - 1) * m.HInc;
  if (m.NumNodes <= kMaxNodeArray && m.XNode[m.NumNodes] != m.PileLength)
    m.XNode[m.NumNodes] = m.PileLength;
  m.PileLengthInput = m.PileLength;
}

void Compute_Nonlinear_EI(Model& m) {
  Assign_Nodes_To_Sections(m, m.NumNodes);
  if (Run_Ends(m)) return;
  Print_Centered_Heading(m, "Computations of Nominal Moment Capacity and Nonlinear Bending Stiffness");
  if (m.b_ComputeInteraction)
    Write_String(m, "Axial thrust force values were determined from input values");
  else if (m.b_UseLRFD)
    Write_String(m, "Axial thrust force values were determined from LRFD load combinations");
  else
    Write_String(m, "Axial thrust force values were determined from pile-head loading conditions");
  Write_Line_End(m);
  Write_String(m, "Number of Pile Sections Analyzed = " + Format_I0(m.Num_Pile_Sections));
  Write_Line_End(m);
  for (int s = 1; s <= m.Num_Pile_Sections; ++s) {
    m.i_CurrentSection = s;
    Section_Report_Heading(m, s);
    Section_Message(m, "Starting computation of nonlinear bending stiffness for section ", s);
    Write_Message(m, "");
    Compute_Section_Properties_And_EI(m);
    if (Run_Ends(m)) return;
    Section_Message(m, "Completed computation of nonlinear bending stiffness for section ", s);
    Write_Message(m, "");
  }
}

// Steps after the input is read: echo, units, sections, nodes, load cases and
// the special analyses. Returns at once when an error ends the run.
void Analyse(Model& m) {
  Write_Message(m, "Reading of input data completed");
  Write_Message(m, "");
  if (m.IUNITS == i_Units_USCS) m.b_Units_Converted = false;
  if (m.IUNITS == i_Units_SI) m.b_Units_Converted = true;
  Set_Unit_Labels(m, m.IUNITS);

  // Only what follows the reading stays in the report.
  Sink_Rewind(m.Report);
  Write_Plot_Line1(m);

  Make_Soil_Layers_Contiguous(m);
  Print_Input_Data(m);
  if (Run_Ends(m)) return;

  if (m.IUNITS == i_Units_USCS)
    Convert_Input_Units_USCS(m);
  else
    Convert_Input_Units_SI(m);
  if (Run_Ends(m)) return;
  m.b_EI_Curves_Computed = false;

  if (m.i_Analysis_Type == i_Analysis_EI_Only) {
    Compute_EI_Only(m);
    m.EIEndTime = Wall_Seconds();
    return;
  }

  Write_Plot_Line2(m);
  Build_Run_Nodes(m);
  if (m.i_Analysis_Type == i_Analysis_With_EI) {
    Compute_Nonlinear_EI(m);
    m.EIEndTime = Wall_Seconds();
    if (Run_Ends(m)) return;
    m.PileLengthInput = m.PileLength;
  }

  const int kept_print_py = m.i_PrintPYCurves;
  m.i_PrintPYCurves = 0;
  m.Num_Cases_To_Run = m.NumLoadCases;
  if (m.b_UseLRFD) {
    m.Num_Cases_To_Run = m.NumLoadCases = m.Num_LRFD_Combinations;
    for (int c = 1; c <= m.Num_LRFD_Combinations && c <= kMaxLoadCases; ++c)
      m.b_RunAnalysis[c] = true;
  }

  Compute_Layering_Corrections(m);
  if (Run_Ends(m)) return;
  m.i_PrintPYCurves = kept_print_py;
  if (m.i_PrintPYCurves == 0) {
    Write_Plot_Empty_Line6(m);
  } else {
    Compute_PY_Curves_At_Output_Depths(m, m.i_ExtendPYCurves);
    if (Run_Ends(m)) return;
    m.i_PrintPYCurves = 0;
  }

  Run_Load_Case_Loop(m);
  if (Run_Ends(m)) return;

  Print_Summary_Pile_Head_Responses(m);
  Write_Message(m, "Completed Analysis of All Pile Loading Cases");
  if (kept_print_py == 1 && m.i_ExtendPYCurves == 1) {
    m.i_PrintPYCurves = 1;
    Compute_PY_Curves_At_Output_Depths(m, 2);
  }
  m.i_PrintPYCurves = kept_print_py == 1 ? 0 : kept_print_py;

  // Load case 1's row is borrowed by the stiffness matrix; its type is put back
  // whether or not the matrix is computed.
  const int type1 = m.i_LoadType[1];
  const double load1 = m.Load1[1], load2 = m.Load2[1], thrust1 = m.AxialThrust[1];
  if (m.ib_ComputeKmatrix_1T0F != 0) {
    m.Kmatrix_LoadType1 = type1;
    m.Kmatrix_Load1 = load1;
    m.Kmatrix_Load2 = load2;
    m.Kmatrix_AxialThrust = thrust1;
    Write_Records(m, kMessages, {"", "Computing pile-head stiffness matrix components", ""});
    m.b_ComputingKmatrix = true;
    Compute_Pile_Head_Stiffness_Matrix(m);
    Print_Pile_Head_Stiffness_Matrix(m);
    m.b_ComputingKmatrix = false;
    m.Load1[1] = m.Kmatrix_Load1;
    m.Load2[1] = m.Kmatrix_Load2;
    m.AxialThrust[1] = m.Kmatrix_AxialThrust;
  }
  m.i_LoadType[1] = type1;

  if (m.b_ComputePushover)
    Compute_Pushover_Analysis(m);
  else
    Write_Plot_Empty_Line16(m);
  if (m.b_ComputePileBuckling)
    Compute_Pile_Buckling(m);
  else
    Write_Plot_Empty_Line18(m);
}

std::string Seconds_Text(double seconds, bool comma) {
  return Unpadded(Format_F(seconds, 15, 3, comma));
}

int End_Block(Model& m) {
  // A write that failed anywhere in the run becomes its error before the
  // closing lines, so that they never call a cut-short run a normal one.
  Output_Write_Failed_After_Flush(m);
  int e = m.i_Error_Code;
  Report_Case_Error_End(m);
  int w = 0;
  if (m.Warning_Total >= 1) {
    Write_Records(m, kMessages,
                  {"", "",
                   "The analysis ended with one or more warning messages. See the output report "
                   "file for more details.",
                   "", ""});
    Print_Warning_Summary(m);
    w = Warning_Status_Part(m);
  }
  // A failure of the lines since is an error of the run as well.
  const auto ended_by_failed_write = [&m, &e] {
    if (m.i_Error_Code == e) return;
    e = m.i_Error_Code;
    Report_Case_Error_End(m);
  };
  if (e == 0 && Output_Write_Failed_After_Flush(m)) ended_by_failed_write();
  std::string status;
  if (e == 0) {
    // A run whose load cases are all switched off but whose special analysis
    // reported results analysed the pile: its summary says no case was analysed.
    if (m.Num_Converged_Cases == m.Num_Cases_To_Run ||
        (m.Num_Analysed_Cases == m.Num_Converged_Cases && m.Num_Converged_Cases > 0) ||
        (m.Num_Analysed_Cases == 0 && m.Num_Special_Analyses_Reported > 0)) {
      status = "The analysis ended normally. ";
    } else if (m.Num_Analysed_Cases == 0) {
      status = "No analysis was performed. ";
      w = -502;
    } else {
      status = "The analysis ended with one or more load cases with no solution. ";
      w = -500;
    }
    Write_Records(m, kReport, {"", status, ""});
  }
  // The report and the plot file are closed before the message file takes its
  // status line: a failure of their last lines still goes to the message file
  // in its place.
  Sink_Close(m.Report);
  Sink_Close(m.Plot);
  if (Output_Write_Failed(m)) ended_by_failed_write();
  if (e == 0) Write_Records(m, kMessages, {"", status, ""});
  const double now = Wall_Seconds();
  if (m.EIEndTime < m.StartTime) m.EIEndTime = m.StartTime;
  Write_Message(m, "Runtime in moment-curvature computations = " +
                       Seconds_Text(m.EIEndTime - m.StartTime, m.Messages.comma) + " seconds");
  Write_Message(m, "Total runtime for analysis               = " + Seconds_Text(now - m.StartTime, m.Messages.comma) +
                       " seconds");
  m.Input = InputSource{};
  Sink_Close(m.Messages);
  if (Output_Write_Failed(m)) e = m.i_Error_Code;
  return e > 0 ? e : w;
}

}  // namespace

int Run_Analysis(Model& m, int interface_number, int decimal_mode) {
  m.StartTime = Wall_Seconds();
  m.EIEndTime = m.StartTime;
  m.Decimal_Separator_Mode = decimal_mode == 2 ? "COMMA" : "POINT";
  m.Program_Version = kProgramVersion;
  if (interface_number != kInterfaceNumber) return 99;

  Per_Call_Resets(m);
  std::array<std::string, 4> open_paths;
  if (Read_Names_File(m, open_paths) && Open_Run_Files(m, open_paths)) {
    m.Input.next = 1;  // the header line is read here
    if (Header_Word(m) != kHeaderWord) {
      Raise_Input_Error(m, 93,
                        {"Problem: The input data file does not begin with TARVOP11.",
                         "Solution: Check that the input data file is a Tarvo input file whose "
                         "first line holds the word TARVOP11."});
    } else {
      Read_Input_Data(m);
      if (!Run_Ends(m)) Analyse(m);
    }
  }
  return End_Block(m);
}

int Run_LGO(int interface_number, int decimal_mode, int unused) {
  (void)unused;
  // Every call starts from the state of a fresh process, whatever ran before;
  // the model's pages go back to the system when the call ends.
  try {
    const std::unique_ptr<Model> model = Make_Model();
    return Run_Analysis(*model, interface_number, decimal_mode);
  } catch (...) {
    // Nothing may escape the library; an unexpected failure is an internal error.
    return 999;
  }
}

}  // namespace tarvo
