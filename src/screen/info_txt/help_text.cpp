// The built-in help text: the rules that the two charts serve, the station classes and channels,
// what the program does, a picture of its main screen and the directions for its commands.
//
// One string literal per row, padded with blanks to 80 characters, so that the source reads as
// the text. A row one character short would still compile and would silently add an empty line
// to the browser's line index, shifting every line below it; the compile-time check at the end of
// this file refuses such a row and names its index. The comments give the line index at which
// each part of the text must stand: the line counter, the search by line number and the picture
// of the screen all depend on it.
#include "info_txt/help_text.h"

namespace info_txt {

// Holds the help text as constant data and proves its shape during compilation, so none of the
// checks cost anything at run time. The text is 217 rows of 80 characters, followed by a row that
// holds only the end marker, byte 3. A constexpr function looks for the first bad row, its answer
// becomes a template argument, and an assertion in that template stops the build unless the answer
// is negative. A second assertion ties the row count to the place of the marker, so adding or
// removing a row means changing the array bound and the count together.
constexpr char title[80] = "+++ VARNOK +++";

// Each row is 80 characters and the literal's closing zero, 81 bytes, and the rows lie back to
// back: row r starts at byte 81 * r, row 174 at 14094. The compiler itself refuses a literal of 81
// characters, more than 218 rows, and a forgotten comma, which would join two rows into one
// literal of 160. It accepts a shorter literal or a missing row and fills the gap with zeros; the
// checks below catch those two cases. They test shape alone, so a row moved from one part to
// another still compiles, and the line indexes in the comments must be kept by hand.
constexpr char text[218][81] = {
    // 0-1: heading line (title left, year right), empty line
    "VARNOK      INFORMATION: AM ANTENNA HEIGHTS AND FIELDS BY 47 CFR 73.190     2026",
    "                                                                                ",
    // 2-16: what the program is for; 17: empty
    "This program computerizes two charts of the FCC rules for AM broadcast          ",
    "stations, 47 CFR 73.190:                                                        ",
    "   Figure 8 - the effective field at one kilometre for one kilowatt of input    ",
    "              power of a simple vertical omnidirectional antenna, as a          ",
    "              function of its height in wavelengths;                            ",
    "   Figure 7 - the minimum physical antenna height in metres as a function of    ",
    "              frequency, one curve for each station class (A, B/D and C).       ",
    "Other rules cite these charts as their authority. Rule 73.45 requires that an   ",
    "AM station use an antenna whose efficiency suits the class and power of the     ",
    "station, and it refers to 73.189(b), which sets the minimum antenna heights or  ",
    "field strengths by class. The rules concerned are given below in substance,     ",
    "followed by the station classes and channels, a description of the program and  ",
    "directions for its use. You enter the antenna height (in wavelengths, feet,     ",
    "metres or degrees), the frequency and the power; the program shows the          ",
    "effective field and, for each class, whether the antenna meets the minimums.    ",
    "                                                                                ",
    // 18: separator; 19-88: minimum antenna heights or field strengths by class
    "                            ++++++++++++++++++++++++                            ",
    "         73.189  MINIMUM ANTENNA HEIGHTS OR FIELD STRENGTH REQUIREMENTS         ",
    "                                                                                ",
    "(a) Section 73.45 requires that all applicants for new, additional or           ",
    "    different AM broadcast facilities, and all licensees asking for authority   ",
    "    to change the transmitter site of an existing AM station, specify a         ",
    "    radiating system whose efficiency complies with the requirements of good    ",
    "    engineering practice for the class and power of the station.                ",
    "                                                                                ",
    "(b) The provisions deemed necessary to meet the requirements of good            ",
    "    engineering practice at the present state of the art are set out below.     ",
    "                                                                                ",
    "    (1) The licensee of an AM broadcast station requesting a change in power,   ",
    "        time of operation, frequency or transmitter location must also request  ",
    "        authority to install an antenna system that meets the minimum height    ",
    "        requirements, or submit evidence that the present antenna system meets  ",
    "        the minimum requirements with respect to field strength (see 73.186),   ",
    "        before favourable consideration is given. Substantial changes to an     ",
    "        existing antenna system must meet the minimum height requirements, or   ",
    "        are allowed subject to field strength measurements showing that the     ",
    "        minimum effective field has been achieved.                              ",
    "                                                                                ",
    "    (2) The minimum physical heights of antennas permitted to be installed are  ",
    "        shown by the curves of Figure 7 of 73.190; instead of the height, the   ",
    "        antenna may show the minimum effective field at one kilometre for one   ",
    "        kilowatt given for its class:                                           ",
    "        (i) Class C stations, and stations in Alaska, Hawaii, Puerto Rico and   ",
    "            the U.S. Virgin Islands on 1230, 1240, 1340, 1400, 1450 and         ",
    "            1490 kHz that were class C stations and are now class B stations:   ",
    "            45 metres, or 241 mV/m for 1 kW (121 mV/m for 0.25 kW).             ",
    "        (ii) Class A stations in Alaska, class B and class D stations:          ",
    "            282 mV/m for 1 kW.                                                  ",
    "        (iii) Class A stations: 362 mV/m for 1 kW.                              ",
    "                                                                                ",
    "    (3) These heights hold alike for an antenna on the ground and for one on    ",
    "        top of a building. Putting it on a building does not by itself make it  ",
    "        more efficient, and on a building about a quarter wavelength tall it    ",
    "        may even be less efficient.                                             ",
    "                                                                                ",
    "    (4) Where the base of a vertical radiator is on the ground, the ground      ",
    "        system should consist of buried radial wires at least one quarter       ",
    "        wavelength long, as many and as evenly spaced as practicable, and in    ",
    "        no event fewer than 90. A ground system of 120 radials of 0.35 to       ",
    "        0.4 wavelength, spaced every 3 degrees, is considered an excellent      ",
    "        ground system.                                                          ",
    "                                                                                ",
    "    (5) Where a shorter antenna than (2) asks for, or a smaller ground system   ",
    "        than (4) describes, is claimed to be efficient enough, a complete field ",
    "        strength survey made as 73.186 directs must show the required field at  ",
    "        one mile without absorption.                                            ",
    "                                                                                ",
    "    (6) In a directional array the elements that carry the main radiation       ",
    "        must meet the same minimum heights or fields. The effective field of    ",
    "        the array may not be less than the minimum for the class; nor, for a    ",
    "        class A station below 1000 kHz, less than 90 percent of the field of a  ",
    "        perfect antenna as high as Figure 7 asks, and the same holds for class  ",
    "        B and class D stations below 750 kHz.                                   ",
    "                                                                                ",
    "NOTE: these are the figures of the rule as it stood from 1991. A 2015 order     ",
    "of the Commission (MB Docket 13-249, effective 18 February 2016) relaxed them by",
    "about 25 percent: since then the minimums are 275 mV/m for class A, 215 mV/m for",
    "class A in Alaska, B and D, and for class C 180 mV/m (90 mV/m for 0.25 kW).     ",
    "NOTE on (2)(i): 121 mV/m for 0.25 kW is 241 mV/m for 1 kW scaled by the square  ",
    "root of the power ratio (241 x 0.5 = 120.5 mV/m, given as 121).                 ",
    "HOW THIS PROGRAM APPLIES THE RULE: the class box tells, for each class, whether ",
    "the 1-kW field read from Figure 8 lies below (<) or above (>) the minimum field ",
    "of (2), and whether the height lies below or above the minimum that Figure 7    ",
    "gives at the frequency; a value equal to the minimum counts as above it. The    ",
    "box starts with the 1991 minimums; R switches it to those of 2016 and back. The ",
    "power never changes a verdict. One foot is 0.30481 m; a wavelength is 299,700 m ",
    "divided by the kHz; a degree is 1/360 wavelength; heights 0.05 to 0.625 wl.     ",
    // 89: separator; 90: empty; 91-92: lead-in to the use of Figure 8; 93: empty
    "                            ++++++++++++++++++++++++                            ",
    "                                                                                ",
    "Subsection (m) of rule 73.182, ENGINEERING STANDARDS OF ALLOCATION, governs     ",
    "the use of Figure 8 of 73.190:                                                  ",
    "                                                                                ",
    // 94: separator; 95-107: the use of Figure 8 and the minimum fields
    "                            ++++++++++++++++++++++++                            ",
    "73.182(m): Figure 8 of 73.190 serves to estimate the coverage of a station and  ",
    "the interference it causes or receives: it gives the effective field at one     ",
    "kilometre for one kilowatt of a simple vertical omnidirectional antenna of a    ",
    "given height in wavelengths. The minimum effective fields at one kilometre for  ",
    "one kilowatt are:                                                               ",
    "                                                                                ",
    "     Class A ................................................ 362 mV/m          ",
    "     Class A in Alaska, class B and class D ................. 282 mV/m          ",
    "     Class C ................................................ 241 mV/m          ",
    "                                                                                ",
    "The field for another power follows from the field for one kilowatt multiplied  ",
    "by the square root of the power in kilowatts. The program shows the field for   ",
    "the power entered at 1 km and at one mile (1.609344 km, by inverse distance).   ",
    // 108: separator; 109: empty; 110-160: station classes and channels
    "                            ++++++++++++++++++++++++                            ",
    "                                                                                ",
    "                          STATION CLASSES AND CHANNELS                          ",
    "                                                                                ",
    "   CLASS  FORMERLY                                      CHANNELS                ",
    "   A      class I                                       clear                   ",
    "   B      classes II and III (unlimited time)           clear, regional         ",
    "   C      class IV                                      local                   ",
    "   D      daytime, limited-time and secondary           clear, regional         ",
    "          stations of classes II and III                                        ",
    "                                                                                ",
    "   CLASS A: an unlimited-time station on a clear channel, designed to serve an  ",
    "            extended area at relatively long distances from its transmitter.    ",
    "            In Alaska its minimum field is that of classes B and D.             ",
    "   CLASS B: an unlimited-time station on a clear or regional channel, designed  ",
    "            to serve only its primary service area.                             ",
    "   CLASS C: a station on a local channel, serving a community and the area      ",
    "            around it.                                                          ",
    "   CLASS D: a station on a clear or regional channel that operates by day, for  ",
    "            limited time or with little power at night, and is not protected    ",
    "            from interference at night.                                         ",
    "                                                                                ",
    "CLEAR CHANNELS (73.25): channels on which class A stations serve wide areas.    ",
    "    (a) One class A station, at 50 kW, may be assigned on each of these         ",
    "        channels, and class B and class D stations may also be assigned: 640,   ",
    "        650, 660, 670, 700, 720, 750, 760, 770, 780, 820, 830, 840, 870, 880,   ",
    "        890, 1020, 1030, 1040, 1100, 1120, 1160, 1180, 1200 and 1210 kHz.       ",
    "                                                                                ",
    "    (b) Class A, class B and class D stations may be assigned on: 680, 710,     ",
    "        810, 850, 940, 1000, 1060, 1070, 1080, 1090, 1110, 1130, 1140, 1170,    ",
    "        1190, 1500, 1510, 1520, 1530, 1540, 1550 and 1560 kHz.                  ",
    "                                                                                ",
    "    (c) Class A, class B and class D stations may be assigned on: 540, 690,     ",
    "        730, 740, 800, 860, 900, 990, 1010, 1050, 1220, 1540, 1570 and          ",
    "        1580 kHz.                                                               ",
    "                                                                                ",
    "REGIONAL CHANNELS (73.26):                                                      ",
    "    (a) Class B and class D stations may be assigned on 550, 560, 570, 580,     ",
    "        590, 600, 610, 620, 630, 790, 910, 920, 930, 950, 960, 970, 980, 1150,  ",
    "        1250, 1260, 1270, 1280, 1290, 1300, 1310, 1320, 1330, 1350, 1360,       ",
    "        1370, 1380, 1390, 1410, 1420, 1430, 1440, 1460, 1470, 1480 kHz and      ",
    "        1590 to 1700 kHz in steps of 10 kHz.                                    ",
    "                                                                                ",
    "    (b) In Alaska, Hawaii, Puerto Rico and the U.S. Virgin Islands, these are   ",
    "        regional channels for class B stations: 1230, 1240, 1340, 1400, 1450    ",
    "        and 1490 kHz.                                                           ",
    "                                                                                ",
    "LOCAL CHANNELS: class C stations are assigned on 1230, 1240, 1340, 1400, 1450   ",
    "and 1490 kHz.                                                                   ",
    "                                                                                ",
    "AM channels lie 10 kHz apart, from 540 to 1700 kHz; the frequency range of      ",
    "this program, 0.54 to 1.70 MHz, covers all of them. Below 0.75 MHz the class A  ",
    "minimum height shown is 152.0 metres.                                           ",
    // 161: empty; 162-168: about the program; 169: empty
    "                                                                                ",
    "ABOUT THE PROGRAM: the two charts are held in memory as a matrix of chart       ",
    "points, 24 points for each curve. A rational-function (Bulirsch-Stoer)          ",
    "interpolation reads them, starting at the nearest point and adding corrections  ",
    "until one is smaller than 0.01. Where that would stray from a curve, near a pole",
    "of the rational function, a monotone cubic through the same points reads it.    ",
    "Figure 8 is read first, for the effective field of the antenna; then Figure 7   ",
    "for each class curve, for the minimum heights. No reading extrapolates.         ",
    "                                                                                ",
    // 170-172: using it; 173: empty
    "USING IT: data entry and control are on the command line at the foot of the     ",
    "screen, with a single letter to select a command or a sub-menu. At start the    ",
    "screen shows the default data:                                                  ",
    "                                                                                ",
    // 174-197: the main screen at start-up, rows 1 to 23 and 25, character for character
    "VARNOK - AM broadcast antenna field and height by FCC 47 CFR 73.190 charts      ",
    "                                                                                ",
    "  ++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++    ",
    "  +  EFFECTIVE FIELD AT ONE KILOMETER FOR ONE KILOWATT by 73.190 Figure 8  +    ",
    "  +  Use for simple omnidirectional vertical antenna with ground system of +    ",
    "  +  at least 120 radials of 1/4 wavelength.                               +    ",
    "  ++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++    ",
    "                                                                                ",
    "<D>ATA:                                                                         ",
    "+-----------------------------------+-------+-------+-------------------------+ ",
    "|  ------ Antenna <H>eight -----    |<F>req.|<P>ower|    Effective Field      | ",
    "|   wl   |   ft   |   m    |  deg   |  mHz  |  kw   | mV/m @ 1mi | mV/m @ 1km | ",
    "+--------+--------+--------+--------+-------+-------+------------+------------+ ",
    "|  0.250 | 245.81 |  74.92 |  90.00 | 1.000 |  1.000|    189.95  |    305.70  | ",
    "+--------+--------+--------+--------+-------+-------+------------+------------+ ",
    "                                                                                ",
    "++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++",
    "+        ANTENNAS FOR AM BROADCAST STATIONS By FCC Chart 73.190 Figure 7       +",
    "+                                                                              +",
    "+ FIELD < minimum (362 mV/m 1kw) & HEIGHT < minimum (133.5m) CLASS A (old I)   +",
    "+ FIELD > minimum (282 mV/m 1kw) & HEIGHT > minimum ( 70.2m) CLASS B/D (II/III)+",
    "+ FIELD > minimum (241 mV/m 1kw) & HEIGHT > minimum ( 50.0m) CLASS C (old IV)  +",
    "++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++",
    "SELECT:  ENTER Antenna <D>ata, <S>ave_the_Scrn, <?/I>nformation, or <Q>uit  < > ",
    // 198: empty; 199-212: commands and data in detail; 213: empty
    "                                                                                ",
    "COMMAND/DATA DETAILS/DEFINITIONS ---                                            ",
    "<D>ata      H, F or P (or those keys at once); Enter, Esc or Q recalculates.    ",
    "  <H>eight  antenna height in <W>avelengths, <F>eet, <M>etres or <D>egrees;     ",
    "            0.05 to 0.625 wavelengths, else reset to 0.25 with a message.       ",
    "  <F>req    frequency, 0.54 to 1.70 MHz; out of range or empty: reset to 1.000. ",
    "  <P>ower   power, 0.01 to 50.0 kW; out of range or empty: reset to 1.000.      ",
    "<S>ave      saves rows 1 to 24 to a text file you name (Enter alone: nothing).  ",
    "<?/I>       this information: page it with Home, End, PgUp, PgDn and arrows;    ",
    "            Alt-K searches a key word or a line number; Esc leaves it.          ",
    "<G>         the charts: Figure 8, Figure 7, the ground wave; Tab on, Esc leaves.",
    "<R>         the rule: the minimum fields of 2016 in the class box, or of 1991.  ",
    "<V>         shows the version of the program.                                   ",
    "<Q>uit      (or Enter, Esc) ends the program after a Y(es) to its question.     ",
    "            Any other key at the SELECT prompt only sounds the bell.            ",
    "                                                                                ",
    // 214: separator; 215: closing remark; 216: date of the text
    "                            ++++++++++++++++++++++++                            ",
    "1991 and 2016 figures (MB Docket 13-249): see the latest version of the rules.  ",
    "                                                               December 30, 2026",
    // the end marker: the browser stops reading at this byte
    "\x03",
};

namespace {

// Both the number of text rows, 0 to 216, and the index of the marker row, so it must stay one
// less than the array's bound of 218. Changing one without the other does not compile. If only the
// bound goes up to 219 for a new row, text[217] is an ordinary row and does not begin with byte 3.
// If only this number goes up to 218, the scan meets the marker as a bad row, and the last
// assertion reads past the array, which a constant expression may not do.
constexpr int text_lines = 217;
// One less than the 81 bytes of a row: the byte at index 80 is the literal's closing zero, which
// the scan would otherwise take for a bad character in every row. It needs no test of its own,
// because a literal that leaves no room for it is already refused in the initializer. The value is
// also the width of the console page.
constexpr int line_width = 80;

// Index of the first text row that is not 80 printable characters, or -1 when every row is.
constexpr int first_short_or_unprintable_row()
{
    // The first bad row ends the search, so several bad rows are reported one build at a time. A
    // row one character short has a zero at column 79, which is below the blank, so its index is
    // returned. An empty literal fails at column 0, which is why empty lines are written out as 80
    // blanks. Tabs are refused too, and so is a byte beyond ASCII whether char is signed or not:
    // 0xC3 is -61, below the blank, or 195, above the tilde. The marker row stays outside the loop
    // because its byte 3 would be refused as well.
    for (int row = 0; row < text_lines; ++row)
        for (int col = 0; col < line_width; ++col)
            if (text[row][col] < ' ' || text[row][col] > '~')
                return row;
    // Zero could not stand for success, since row 0 is the heading line; the assertion that
    // receives this value accepts negative numbers alone. Reaching this point means that 217 x 80
    // = 17,360 characters were compared during compilation. Compilers limit the steps of one
    // constant evaluation, so a text many times as long might need that limit raised.
    return -1;
}

// Fails to compile for a bad row; the row's index shows in the template argument of the error.
template <int Row>
struct help_row_is_80_printable_characters {
    // The condition depends on Row, so it is judged when the template is instantiated, not when it
    // is defined; a plain false here could stop every build. For -1 the test is -1 < 0, which
    // holds, and the struct is just an empty type. For a bad row 120 it is 120 < 0, and the
    // message names the struct with <120>, the index to look for in the text. Row 0 fails too,
    // because 0 < 0 is false.
    static_assert(Row < 0, "every help text row must hold exactly 80 printable characters");
};
// The explicit instantiation makes the compiler complete the struct here, although no object of it
// exists, and so judge its assertion. Defining the template alone, or naming the type in a
// pointer, would let a short row through. A template argument must be a constant, which forces the
// scan to run during compilation. This line has to stand after the text, the two constants and the
// function, since it needs the values of all of them. It adds neither code nor data to the
// program: without it the program would build just the same, only unchecked.
template struct help_row_is_80_printable_characters<first_short_or_unprintable_row()>;

// The scan ends before row 217, so this is the check for that row: byte 3 first and a zero after
// it, the marker alone. No text row can contain a byte 3, because the scan lets only printable
// characters pass, so a reader that stops at that byte has gone through all 217 rows and no
// further. With one row missing, the marker would stand at 216 and text[217] would be all zeros,
// which fails here. With a row too many and the bound raised to fit, the marker would stand at
// 218, which fails too.
static_assert(text[text_lines][0] == 3 && text[text_lines][1] == '\0',
              "the end marker follows the last text row");

} // namespace

} // namespace info_txt
