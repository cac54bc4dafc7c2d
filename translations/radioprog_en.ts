<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>版本:</source>
        <translation>版本: (Version) </translation>
    </message>
    <message>
        <source>时间:%1年</source>
        <translation>时间:%1年 (Year %1)</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>关于 (About)</translation>
    </message>
</context>
<context>
    <name>AccessController</name>
    <message>
        <source>The channel plan has changes that are not saved.
Save them before closing?</source>
        <translation>The channel plan has changes that are not saved.
Save them before closing?</translation>
    </message>
    <message>
        <source>The channel plan has changes that are not saved.
Save them first?</source>
        <translation>The channel plan has changes that are not saved.
Save them first?</translation>
    </message>
    <message>
        <source>The password file %1 was missing or empty. The password is the one preset in %2 again.</source>
        <translation>The password file %1 was missing or empty. The password is the one preset in %2 again.</translation>
    </message>
    <message>
        <source>The password file %1 was missing or empty. The password is the default again: %2</source>
        <translation>The password file %1 was missing or empty. The password is the default again: %2</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>提示 (Notice)</translation>
    </message>
</context>
<context>
    <name>BandMap</name>
    <message>
        <source>No channel has a frequency to show.</source>
        <translation>No channel has a frequency to show.</translation>
    </message>
    <message>
        <source>licensed for transmitting</source>
        <translation>licensed for transmitting</translation>
    </message>
    <message>
        <source>Ticks above the axis: transmitting frequency; below: receiving frequency (MHz).</source>
        <translation>Ticks above the axis: transmitting frequency; below: receiving frequency (MHz).</translation>
    </message>
    <message>
        <source>No channel between %1 and %2 MHz.</source>
        <translation>No channel between %1 and %2 MHz.</translation>
    </message>
</context>
<context>
    <name>BandMapDialog</name>
    <message>
        <source>Band map</source>
        <translation>Band map</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>Zoom &amp;in</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Zoom &amp;out</translation>
    </message>
    <message>
        <source>Show twice as much (-, or Ctrl and the wheel)</source>
        <translation>Show twice as much (-, or Ctrl and the wheel)</translation>
    </message>
    <message>
        <source>&amp;Whole plan</source>
        <translation>&amp;Whole plan</translation>
    </message>
    <message>
        <source>Show every channel of the plan (0)</source>
        <translation>Show every channel of the plan (0)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Close the band map</source>
        <translation>Close the band map</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Show half as much</source>
        <translation>Show half as much</translation>
    </message>
    <message>
        <source>Show twice as much</source>
        <translation>Show twice as much</translation>
    </message>
    <message>
        <source>%1 to %2 MHz</source>
        <translation>%1 to %2 MHz</translation>
    </message>
    <message>
        <source>Show half as much, around the middle channel (+, or Ctrl and the wheel; the arrow keys move along)</source>
        <translation>Show half as much, around the middle channel (+, or Ctrl and the wheel; the arrow keys move along)</translation>
    </message>
</context>
<context>
    <name>BandMapView</name>
    <message>
        <source>Channel %1: click to select it in the grid</source>
        <translation>Channel %1: click to select it in the grid</translation>
    </message>
    <message>
        <source>Band map: Down and Up go from channel to channel, Enter selects it in the grid</source>
        <translation>Band map: Down and Up go from channel to channel, Enter selects it in the grid</translation>
    </message>
    <message>
        <source>Band map: channel %1, %2 MHz</source>
        <translation>Band map: channel %1, %2 MHz</translation>
    </message>
</context>
<context>
    <name>ChannelEdits</name>
    <message>
        <source>Channel %1, %2: &quot;%3&quot; needs a receive or transmit frequency</source>
        <translation>Channel %1, %2: &quot;%3&quot; needs a receive or transmit frequency</translation>
    </message>
    <message>
        <source>a typed frequency has at most %1 characters</source>
        <translation>a typed frequency has at most %1 characters</translation>
    </message>
    <message>
        <source>a name has at most %1 characters</source>
        <translation>a name has at most %1 characters</translation>
    </message>
    <message>
        <source>not in the radio&apos;s tone list</source>
        <translation>not in the radio&apos;s tone list</translation>
    </message>
    <message>
        <source>not in this column&apos;s list</source>
        <translation>not in this column&apos;s list</translation>
    </message>
    <message>
        <source>; did you mean %1?</source>
        <translation>; did you mean %1?</translation>
    </message>
    <message>
        <source>Channel %1, %2: &quot;%3&quot; (%4)</source>
        <translation>Channel %1, %2: &quot;%3&quot; (%4)</translation>
    </message>
    <message>
        <source>Line %1 of the pasted text: &quot;%2&quot; would go below channel %3</source>
        <translation>Line %1 of the pasted text: &quot;%2&quot; would go below channel %3</translation>
    </message>
    <message>
        <source>Channel %1: &quot;%2&quot; would go past the last column, %3</source>
        <translation>Channel %1: &quot;%2&quot; would go past the last column, %3</translation>
    </message>
</context>
<context>
    <name>ChannelGrid</name>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>Clear cells</source>
        <translation>Clear cells</translation>
    </message>
    <message>
        <source>Insert channel</source>
        <translation>Insert channel</translation>
    </message>
    <message>
        <source>Delete channels</source>
        <translation>Delete channels</translation>
    </message>
    <message>
        <source>Move channels up</source>
        <translation>Move channels up</translation>
    </message>
    <message>
        <source>Move channels down</source>
        <translation>Move channels down</translation>
    </message>
    <message>
        <source>Clear channels</source>
        <translation>Clear channels</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Paste %1 x %2 cells</source>
        <translation>Paste %1 x %2 cells</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... and %1 more</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Channel %1 is in use: inserting a channel would push it out of the table. Delete or clear channel %1 first.</source>
        <translation>Channel %1 is in use: inserting a channel would push it out of the table. Delete or clear channel %1 first.</translation>
    </message>
    <message>
        <source>Insert channel %1</source>
        <translation>Insert channel %1</translation>
    </message>
    <message>
        <source>Delete channel %1</source>
        <translation>Delete channel %1</translation>
    </message>
    <message>
        <source>Delete channels %1-%2</source>
        <translation>Delete channels %1-%2</translation>
    </message>
    <message>
        <source>Move channels %1 up</source>
        <translation>Move channels %1 up</translation>
    </message>
    <message>
        <source>Move channels %1 down</source>
        <translation>Move channels %1 down</translation>
    </message>
    <message>
        <source>1 cell</source>
        <translation>1 cell</translation>
    </message>
    <message>
        <source>%1 cells</source>
        <translation>%1 cells</translation>
    </message>
    <message>
        <source>Fill down</source>
        <translation>Fill down</translation>
    </message>
    <message>
        <source>Paste into %1</source>
        <translation>Paste into %1</translation>
    </message>
    <message>
        <source>Nothing was pasted: these cells do not take the pasted text.</source>
        <translation>Nothing was pasted: these cells do not take the pasted text.</translation>
    </message>
    <message>
        <source>Nothing was filled: these cells do not take the text above them.</source>
        <translation>Nothing was filled: these cells do not take the text above them.</translation>
    </message>
    <message>
        <source>Fill down %1</source>
        <translation>Fill down %1</translation>
    </message>
    <message>
        <source>Set %1, %2</source>
        <translation>Set %1, %2</translation>
    </message>
    <message>
        <source>Set cells</source>
        <translation>Set cells</translation>
    </message>
    <message>
        <source>Nothing was set: these cells do not take the chosen entry.</source>
        <translation>Nothing was set: these cells do not take the chosen entry.</translation>
    </message>
    <message>
        <source>Sort channels by %1</source>
        <translation>Sort channels by %1</translation>
    </message>
    <message>
        <source>Sort channels %1-%2 by %3</source>
        <translation>Sort channels %1-%2 by %3</translation>
    </message>
    <message>
        <source>The channel numbers are fixed: move to a cell of channel %1 to type into it.</source>
        <translation>The channel numbers are fixed: move to a cell of channel %1 to type into it.</translation>
    </message>
    <message>
        <source>Channel %1 is not in use: type its receiving or transmitting frequency first.</source>
        <translation>Channel %1 is not in use: type its receiving or transmitting frequency first.</translation>
    </message>
    <message>
        <source>One value goes into cells of one column, not into whole channels: select those cells, or click the first cell to paste from.</source>
        <translation>One value goes into cells of one column, not into whole channels: select those cells, or click the first cell to paste from.</translation>
    </message>
    <message>
        <source>Nothing to fill down: select the cells to fill below the ones to copy.</source>
        <translation>Nothing to fill down: select the cells to fill below the ones to copy.</translation>
    </message>
    <message>
        <source>Cut the selected cells</source>
        <translation>Cut the selected cells</translation>
    </message>
    <message>
        <source>Copy the selected cells</source>
        <translation>Copy the selected cells</translation>
    </message>
    <message>
        <source>Paste the copied cells, starting at the top left cell of the selection</source>
        <translation>Paste the copied cells, starting at the top left cell of the selection</translation>
    </message>
    <message>
        <source>Empty the selected cells</source>
        <translation>Empty the selected cells</translation>
    </message>
    <message>
        <source>Copy the top cell of the selection into the cells below it</source>
        <translation>Copy the top cell of the selection into the cells below it</translation>
    </message>
    <message>
        <source>Insert an empty channel, moving the channels below it down by one</source>
        <translation>Insert an empty channel, moving the channels below it down by one</translation>
    </message>
    <message>
        <source>Delete the selected channels, moving the channels below them up</source>
        <translation>Delete the selected channels, moving the channels below them up</translation>
    </message>
    <message>
        <source>Move the selected channels up by one</source>
        <translation>Move the selected channels up by one</translation>
    </message>
    <message>
        <source>Move the selected channels down by one</source>
        <translation>Move the selected channels down by one</translation>
    </message>
    <message>
        <source>Empty the selected channels, leaving them in place</source>
        <translation>Empty the selected channels, leaving them in place</translation>
    </message>
    <message>
        <source>Channel numbers</source>
        <translation>Channel numbers</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Channels</translation>
    </message>
    <message>
        <source>The arrow keys move from cell to cell and open its box; Enter opens a list, Tab leaves the grid.</source>
        <translation>The arrow keys move from cell to cell and open its box; Enter opens a list, Tab leaves the grid.</translation>
    </message>
    <message>
        <source>Clear c&amp;hannels</source>
        <translation>Clear c&amp;hannels</translation>
    </message>
</context>
<context>
    <name>ChannelSheet</name>
    <message>
        <source>Group %1</source>
        <translation>Group %1</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>(not saved)</source>
        <translation>(not saved)</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Channels (%1 in use)</source>
        <translation>Channels (%1 in use)</translation>
    </message>
    <message>
        <source>No channel is in use.</source>
        <translation>No channel is in use.</translation>
    </message>
    <message>
        <source>Function options</source>
        <translation>Function options</translation>
    </message>
    <message>
        <source>Frequency mode</source>
        <translation>Frequency mode</translation>
    </message>
    <message>
        <source>Dual audio groups</source>
        <translation>Dual audio groups</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>The PDF could not be made.</source>
        <translation>The PDF could not be made.</translation>
    </message>
    <message>
        <source>Customer:</source>
        <translation>Customer:</translation>
    </message>
    <message>
        <source>Licence:</source>
        <translation>Licence:</translation>
    </message>
    <message>
        <source>Valid until:</source>
        <translation>Valid until:</translation>
    </message>
    <message>
        <source>Band map</source>
        <translation>Band map</translation>
    </message>
</context>
<context>
    <name>ChannelTableModel</name>
    <message>
        <source>Channel %1, %2, %3</source>
        <translation>Channel %1, %2, %3</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Channel %1</translation>
    </message>
    <message>
        <source>Channel %1, %2</source>
        <translation>Channel %1, %2</translation>
    </message>
</context>
<context>
    <name>ChoiceBox</name>
    <message>
        <source>the cell stays empty</source>
        <translation>the cell stays empty</translation>
    </message>
    <message>
        <source>the cell keeps %1</source>
        <translation>the cell keeps %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the list of %2 (%3), so %4.</source>
        <translation>&quot;%1&quot; is not in the list of %2 (%3), so %4.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was typed but not chosen (Enter chooses it), so %2.</source>
        <translation>&quot;%1&quot; was typed but not chosen (Enter chooses it), so %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the list of %2 (%3): Enter leaves the cell as it was.</source>
        <translation>&quot;%1&quot; is not in the list of %2 (%3): Enter leaves the cell as it was.</translation>
    </message>
    <message>
        <source>; did you mean %1?</source>
        <translation>; did you mean %1?</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>Channels</source>
        <translation>Channels</translation>
    </message>
    <message>
        <source>(no channel in use)</source>
        <translation>(no channel in use)</translation>
    </message>
    <message>
        <source>Function options</source>
        <translation>Function options</translation>
    </message>
    <message>
        <source>Frequency mode</source>
        <translation>Frequency mode</translation>
    </message>
    <message>
        <source>Dual audio groups</source>
        <translation>Dual audio groups</translation>
    </message>
    <message>
        <source>group%1: %2</source>
        <translation>group%1: %2</translation>
    </message>
    <message>
        <source>Prints the channels in use of a .dat, .json or .csv file as a table, then the
function options, the frequency mode and the dual audio groups.
A .dat file with missing or damaged records is refused unless --partial is
given, as with convert.</source>
        <translation>Prints the channels in use of a .dat, .json or .csv file as a table, then the
function options, the frequency mode and the dual audio groups.
A .dat file with missing or damaged records is refused unless --partial is
given, as with convert.</translation>
    </message>
    <message>
        <source>Lists the serial ports this machine reports, one a line.</source>
        <translation>Lists the serial ports this machine reports, one a line.</translation>
    </message>
    <message>
        <source>Reads the radio on PORT into OUT (.dat or .json). OUT is written only when every
block arrived whole; the image is also kept in the backups folder.
--pacing fixed waits 70 ms after every frame, as the radio&apos;s original software
did; --delay-ms adds a pause between frames for slow cables.</source>
        <translation>Reads the radio on PORT into OUT (.dat or .json). OUT is written only when every
block arrived whole; the image is also kept in the backups folder.
--pacing fixed waits 70 ms after every frame, as the radio&apos;s original software
did; --delay-ms adds a pause between frames for slow cables.</translation>
    </message>
    <message>
        <source>Writes the radio&apos;s on/off flag byte: &apos;on&apos; writes 0x00, &apos;off&apos; writes 0x01.</source>
        <translation>Writes the radio&apos;s on/off flag byte: &apos;on&apos; writes 0x00, &apos;off&apos; writes 0x01.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Usage: %1</translation>
    </message>
    <message>
        <source>Verbs:</source>
        <translation>Verbs:</translation>
    </message>
    <message>
        <source>Run &apos;%1 VERB --help&apos; for the details of a verb.
Exit status: 0 success, 1 the radio link failed, 2 usage error, 3 a file that is refused,
unreadable, invalid or incomplete, or an output that cannot be written.</source>
        <translation>Run &apos;%1 VERB --help&apos; for the details of a verb.
Exit status: 0 success, 1 the radio link failed, 2 usage error, 3 a file that is refused,
unreadable, invalid or incomplete, or an output that cannot be written.</translation>
    </message>
    <message>
        <source>unknown file type; use a .dat, .json or .csv file</source>
        <translation>unknown file type; use a .dat, .json or .csv file</translation>
    </message>
    <message>
        <source>nothing was done; %1 takes such a file anyway</source>
        <translation>nothing was done; %1 takes such a file anyway</translation>
    </message>
    <message>
        <source>unknown verb &apos;%1&apos;</source>
        <translation>unknown verb &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>--pacing takes &apos;fixed&apos; or &apos;adaptive&apos;</source>
        <translation>--pacing takes &apos;fixed&apos; or &apos;adaptive&apos;</translation>
    </message>
    <message>
        <source>--delay-ms takes a number of milliseconds from 0 to 10000</source>
        <translation>--delay-ms takes a number of milliseconds from 0 to 10000</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>--port PORT is required (see &apos;radioprog-cli ports&apos;)</source>
        <translation>--port PORT is required (see &apos;radioprog-cli ports&apos;)</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Reading</translation>
    </message>
    <message>
        <source>Writing and checking</source>
        <translation>Writing and checking</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Writing</translation>
    </message>
    <message>
        <source>Channel sheet</source>
        <translation>Channel sheet</translation>
    </message>
    <message>
        <source>--title needs a text</source>
        <translation>--title needs a text</translation>
    </message>
    <message>
        <source>unknown sheet type; use a .pdf or .html file</source>
        <translation>unknown sheet type; use a .pdf or .html file</translation>
    </message>
    <message>
        <source>the PDF cannot be made without fonts</source>
        <translation>the PDF cannot be made without fonts</translation>
    </message>
    <message>
        <source>Converts a document between the .dat data file, the JSON document and the CSV
channel table, chosen by the extensions (.dat, .json, .csv).
A .dat file is decoded onto the start-up document, as a freshly started
radioprog would open it. OUT is replaced only by a complete file, and only
when it is a regular file or a new name.
A .dat file with missing or damaged records is refused (exit status 3) with
an account of what it lacks; --partial converts it anyway, keeping the
start-up values for what it lacks.
A .csv file fills the channels its rows name. When a row cannot be held by
the radio, nothing is converted (exit status 3) and every such row is listed;
--skip-invalid converts the rows that fit and lists the others. --renumber
puts the rows in file order from channel 1, whatever their Location.
What a .csv file holds but the radio does not keep is noted on standard error.
Channel names are kept in .json and .csv files only; a .dat file is written
without them, with a note on standard error.</source>
        <translation>Converts a document between the .dat data file, the JSON document and the CSV
channel table, chosen by the extensions (.dat, .json, .csv).
A .dat file is decoded onto the start-up document, as a freshly started
radioprog would open it. OUT is replaced only by a complete file, and only
when it is a regular file or a new name.
A .dat file with missing or damaged records is refused (exit status 3) with
an account of what it lacks; --partial converts it anyway, keeping the
start-up values for what it lacks.
A .csv file fills the channels its rows name. When a row cannot be held by
the radio, nothing is converted (exit status 3) and every such row is listed;
--skip-invalid converts the rows that fit and lists the others. --renumber
puts the rows in file order from channel 1, whatever their Location.
What a .csv file holds but the radio does not keep is noted on standard error.
Channel names are kept in .json and .csv files only; a .dat file is written
without them, with a note on standard error.</translation>
    </message>
    <message>
        <source>--port %1 is given twice</source>
        <translation>--port %1 is given twice</translation>
    </message>
    <message>
        <source>%1 is for write only</source>
        <translation>%1 is for write only</translation>
    </message>
    <message>
        <source>more than one --port</source>
        <translation>more than one --port</translation>
    </message>
    <message>
        <source>waiting for a radio (Ctrl+C to stop)</source>
        <translation>waiting for a radio (Ctrl+C to stop)</translation>
    </message>
    <message>
        <source>The line for this radio could not be added to %1: %2</source>
        <translation>The line for this radio could not be added to %1: %2</translation>
    </message>
    <message>
        <source>radio %1 (%2 in all): </source>
        <translation>radio %1 (%2 in all): </translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Seconds</translation>
    </message>
    <message>
        <source>Checked</source>
        <translation>Checked</translation>
    </message>
    <message>
        <source>Compares two documents, each a .dat, .json or .csv file or the radio on PORT
(read only: nothing is written to it), and prints one line for every value
that differs, named as in the JSON document:
  channel 5 rx: 438.50000 -&gt; 439.00000
  function_options.voice: ON -&gt; OFF
  dtmf_groups[3]: 123 -&gt; 124   (the fourth group; the list counts from 0)
Channel names are compared only when both sides are .json or .csv files, the
settings only when neither side is a .csv file (a channel table has none).
Exit status: 0 the same, 1 different, 2 usage error, 3 a file refused or
unreadable, 4 the radio could not be read.</source>
        <translation>Compares two documents, each a .dat, .json or .csv file or the radio on PORT
(read only: nothing is written to it), and prints one line for every value
that differs, named as in the JSON document:
  channel 5 rx: 438.50000 -&gt; 439.00000
  function_options.voice: ON -&gt; OFF
  dtmf_groups[3]: 123 -&gt; 124   (the fourth group; the list counts from 0)
Channel names are compared only when both sides are .json or .csv files, the
settings only when neither side is a .csv file (a channel table has none).
Exit status: 0 the same, 1 different, 2 usage error, 3 a file refused or
unreadable, 4 the radio could not be read.</translation>
    </message>
    <message>
        <source>--port %1 is given twice: it is the same device as %2</source>
        <translation>--port %1 is given twice: it is the same device as %2</translation>
    </message>
    <message>
        <source>Checks a plan (.dat, .json or .csv) before it goes into radios and prints one
finding a line: the channel and column, error, warning or note, and what to do.
Errors are against the licence profile: transmit frequencies, bandwidth or
power it does not allow, or a licence that has ended. Warnings: frequencies the
radio does not show exactly (outside 100 to 999.99999 MHz) or off the channel
steps, odd offsets, channels or names given twice, tones only decoded on a
shared frequency, empty DTMF groups. Notes: receive-only channels and the like.
--licence FILE checks against that profile (a .json profile or a JSON plan&apos;s);
without it, a JSON plan&apos;s own profile is used. --json prints the findings as
JSON. The plan is never changed.
Exit status: 0 no errors or warnings, 4 warnings only, 5 errors, 2 usage
error, 3 a file refused or unreadable.</source>
        <translation>Checks a plan (.dat, .json or .csv) before it goes into radios and prints one
finding a line: the channel and column, error, warning or note, and what to do.
Errors are against the licence profile: transmit frequencies, bandwidth or
power it does not allow, or a licence that has ended. Warnings: frequencies the
radio does not show exactly (outside 100 to 999.99999 MHz) or off the channel
steps, odd offsets, channels or names given twice, tones only decoded on a
shared frequency, empty DTMF groups. Notes: receive-only channels and the like.
--licence FILE checks against that profile (a .json profile or a JSON plan&apos;s);
without it, a JSON plan&apos;s own profile is used. --json prints the findings as
JSON. The plan is never changed.
Exit status: 0 no errors or warnings, 4 warnings only, 5 errors, 2 usage
error, 3 a file refused or unreadable.</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Channel %1</translation>
    </message>
    <message>
        <source>Channel %1, %2</source>
        <translation>Channel %1, %2</translation>
    </message>
    <message>
        <source>--override needs the reason, in words</source>
        <translation>--override needs the reason, in words</translation>
    </message>
    <message>
        <source>the plan is within its licence; --override is not needed</source>
        <translation>the plan is within its licence; --override is not needed</translation>
    </message>
    <message>
        <source>the plan is against its licence; nothing was written. To write it anyway, give the reason with --override &quot;REASON&quot;.</source>
        <translation>the plan is against its licence; nothing was written. To write it anyway, give the reason with --override &quot;REASON&quot;.</translation>
    </message>
    <message>
        <source>Makes the channel sheet of IN (.dat, .json or .csv): the title, the file name and
the date, the channels in use, then the function options, the frequency mode
and the dual audio groups. A .pdf is laid out landscape on the locale&apos;s paper
(A4, or Letter where that is used); a .html file is one page that needs nothing
beside it. --title sets the title (&quot;Channel sheet&quot; without it).
The customer, licence number and end date are printed from the licence profile
(--licence FILE, else a JSON plan&apos;s own).</source>
        <translation>Makes the channel sheet of IN (.dat, .json or .csv): the title, the file name and
the date, the channels in use, then the function options, the frequency mode
and the dual audio groups. A .pdf is laid out landscape on the locale&apos;s paper
(A4, or Letter where that is used); a .html file is one page that needs nothing
beside it. --title sets the title (&quot;Channel sheet&quot; without it).
The customer, licence number and end date are printed from the licence profile
(--licence FILE, else a JSON plan&apos;s own).</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Warning: %1</translation>
    </message>
    <message>
        <source>--from-port %1 is also given as --port: the master radio is only read, never written</source>
        <translation>--from-port %1 is also given as --port: the master radio is only read, never written</translation>
    </message>
    <message>
        <source>Reading the master radio</source>
        <translation>Reading the master radio</translation>
    </message>
    <message>
        <source>Writes IN (.dat or .json) into the radio on PORT, then reads the radio back and
compares (--no-verify skips that). The image is kept in the backups folder.
The radio is read first and what it held is kept there too, so that a wrong
write can be undone; the last line says where. --no-backup-read skips that
read, about a third of the whole write&apos;s time.
A .dat file with missing or damaged records is refused unless --partial is
given.
Several --port: one radio on each at the same time, then a table of results;
exit 1 when any failed. --changed-only reads the radio first (kept as a
backup) and writes and checks only the blocks that differ. --repeat programs
one radio after another on each port until Ctrl+C: unplug a radio and plug
in the next.
--log FILE keeps the job log there: a CSV file with a header line and one line
per radio (time, job, operator, customer, licence, plan, the SHA-256 of what
was written, port, adapter, the SHA-256 of what the radio held before and its
backup, result, checked, seconds, the override&apos;s reason, version). Lines are
only ever added. --operator NAME says who programs the radios. A log that
cannot be written stops the job before any radio (exit 3); exit 3 as well
when a line could not be added and every radio succeeded.
The plan is checked against its licence profile first (--licence FILE, else
a JSON plan&apos;s own): a plan with licence errors is refused (exit status 5)
unless --override gives the reason, which then goes into the last line, the
log and the backup&apos;s name.
--from-port MASTER takes the plan from a radio: the one on MASTER is read (and
kept as a backup), never written, and what it holds is written byte for byte
into the radios on the --port ports.</source>
        <translation>Writes IN (.dat or .json) into the radio on PORT, then reads the radio back and
compares (--no-verify skips that). The image is kept in the backups folder.
The radio is read first and what it held is kept there too, so that a wrong
write can be undone; the last line says where. --no-backup-read skips that
read, about a third of the whole write&apos;s time.
A .dat file with missing or damaged records is refused unless --partial is
given.
Several --port: one radio on each at the same time, then a table of results;
exit 1 when any failed. --changed-only reads the radio first (kept as a
backup) and writes and checks only the blocks that differ. --repeat programs
one radio after another on each port until Ctrl+C: unplug a radio and plug
in the next.
--log FILE keeps the job log there: a CSV file with a header line and one line
per radio (time, job, operator, customer, licence, plan, the SHA-256 of what
was written, port, adapter, the SHA-256 of what the radio held before and its
backup, result, checked, seconds, the override&apos;s reason, version). Lines are
only ever added. --operator NAME says who programs the radios. A log that
cannot be written stops the job before any radio (exit 3); exit 3 as well
when a line could not be added and every radio succeeded.
The plan is checked against its licence profile first (--licence FILE, else
a JSON plan&apos;s own): a plan with licence errors is refused (exit status 5)
unless --override gives the reason, which then goes into the last line, the
log and the backup&apos;s name.
--from-port MASTER takes the plan from a radio: the one on MASTER is read (and
kept as a backup), never written, and what it holds is written byte for byte
into the radios on the --port ports.</translation>
    </message>
    <message>
        <source>Makes the job report of LOG, a job log kept by radioprog or by write --log: the
title, then a section per job in time order with the customer, the licence
number, the plan (its file name, or the radio it was copied from) and its
SHA-256, the operator, an override&apos;s reason, radioprog&apos;s version and how many
radios succeeded; then a line per radio: its time (UTC, as in the log), port,
adapter, result, whether it was checked, seconds, and the SHA-256 of what was
written and of what the radio held before. A .pdf is laid out landscape on the
locale&apos;s paper; a .html file is one page that needs nothing beside it.
--title sets the title (&quot;Job report&quot; without it). --since DATE (yyyy-MM-dd)
keeps the radios written on that day (UTC) or later; --customer NAME keeps the
jobs of that customer (the whole name, in any case).
Lines of LOG that are not records of a job log are left out, each with a
warning on standard error.
Exit status: 0 written, 2 usage error, 3 LOG cannot be read or is not a job
log, or OUT cannot be written, 4 no job of LOG passes the filters (then no
file is written).</source>
        <translation>Makes the job report of LOG, a job log kept by radioprog or by write --log: the
title, then a section per job in time order with the customer, the licence
number, the plan (its file name, or the radio it was copied from) and its
SHA-256, the operator, an override&apos;s reason, radioprog&apos;s version and how many
radios succeeded; then a line per radio: its time (UTC, as in the log), port,
adapter, result, whether it was checked, seconds, and the SHA-256 of what was
written and of what the radio held before. A .pdf is laid out landscape on the
locale&apos;s paper; a .html file is one page that needs nothing beside it.
--title sets the title (&quot;Job report&quot; without it). --since DATE (yyyy-MM-dd)
keeps the radios written on that day (UTC) or later; --customer NAME keeps the
jobs of that customer (the whole name, in any case).
Lines of LOG that are not records of a job log are left out, each with a
warning on standard error.
Exit status: 0 written, 2 usage error, 3 LOG cannot be read or is not a job
log, or OUT cannot be written, 4 no job of LOG passes the filters (then no
file is written).</translation>
    </message>
    <message>
        <source>Job report</source>
        <translation>Job report</translation>
    </message>
    <message>
        <source>--since takes a date as yyyy-MM-dd (2026-12-01), not %1</source>
        <translation>--since takes a date as yyyy-MM-dd (2026-12-01), not %1</translation>
    </message>
    <message>
        <source>unknown report type; use a .pdf or .html file</source>
        <translation>unknown report type; use a .pdf or .html file</translation>
    </message>
    <message>
        <source>this is the log itself; the report goes to another file</source>
        <translation>this is the log itself; the report goes to another file</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>warning: %1</translation>
    </message>
    <message>
        <source>the log holds no job; no report was written</source>
        <translation>the log holds no job; no report was written</translation>
    </message>
    <message>
        <source>no job matches %1; no report was written</source>
        <translation>no job matches %1; no report was written</translation>
    </message>
</context>
<context>
    <name>CloseDialog</name>
    <message>
        <source>Sure</source>
        <translation>Sure</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Do you want to close ?</source>
        <translation>Do you want to close ?</translation>
    </message>
</context>
<context>
    <name>DocumentStore</name>
    <message>
        <source>Edit channel %1, %2</source>
        <translation>Edit channel %1, %2</translation>
    </message>
    <message>
        <source>Enter channel %1, %2 (with defaults)</source>
        <translation>Enter channel %1, %2 (with defaults)</translation>
    </message>
    <message>
        <source>Set %1</source>
        <translation>Set %1</translation>
    </message>
    <message>
        <source>Edit dual audio groups</source>
        <translation>Edit dual audio groups</translation>
    </message>
</context>
<context>
    <name>DtmfGroupDialog</name>
    <message>
        <source>please input 0~9 ,A,B,C,D,*,#</source>
        <translation>please input 0~9 ,A,B,C,D,*,#</translation>
    </message>
    <message>
        <source>Dual audio group</source>
        <translation>Dual audio group</translation>
    </message>
    <message>
        <source>Sure</source>
        <translation>Sure</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>group%1:</source>
        <translation>group%1:</translation>
    </message>
</context>
<context>
    <name>DtmfGroupPage</name>
    <message>
        <source>Dual audio group</source>
        <translation>Dual audio group</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Cannot read %1: %2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>it is a device, not a regular file</translation>
    </message>
    <message>
        <source>it is a pipe (FIFO), not a regular file</source>
        <translation>it is a pipe (FIFO), not a regular file</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>it is a socket, not a regular file</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>it is too large (%1 bytes) to be such a file</source>
        <translation>it is too large (%1 bytes) to be such a file</translation>
    </message>
    <message>
        <source>it is too large to be such a file</source>
        <translation>it is too large to be such a file</translation>
    </message>
    <message>
        <source>The backup of this image could not be kept: %1</source>
        <translation>The backup of this image could not be kept: %1</translation>
    </message>
    <message>
        <source>Line %1: a quoted field is not closed.</source>
        <translation>Line %1: a quoted field is not closed.</translation>
    </message>
    <message>
        <source>%1 %2 is not a whole number of 10 Hz.</source>
        <translation>%1 %2 is not a whole number of 10 Hz.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a frequency in MHz.</source>
        <translation>%1 &quot;%2&quot; is not a frequency in MHz.</translation>
    </message>
    <message>
        <source>%1 %2 is out of range.</source>
        <translation>%1 %2 is out of range.</translation>
    </message>
    <message>
        <source>tone %1 is not in the radio&apos;s tone list.</source>
        <translation>tone %1 is not in the radio&apos;s tone list.</translation>
    </message>
    <message>
        <source>DCS polarity &quot;%1&quot; is not N or R.</source>
        <translation>DCS polarity &quot;%1&quot; is not N or R.</translation>
    </message>
    <message>
        <source>DCS code %1 is not in the radio&apos;s code list.</source>
        <translation>DCS code %1 is not in the radio&apos;s code list.</translation>
    </message>
    <message>
        <source>transmit frequency</source>
        <translation>transmit frequency</translation>
    </message>
    <message>
        <source>offset %1 is not a whole number of 10 Hz.</source>
        <translation>offset %1 is not a whole number of 10 Hz.</translation>
    </message>
    <message>
        <source>offset &quot;%1&quot; is not a number.</source>
        <translation>offset &quot;%1&quot; is not a number.</translation>
    </message>
    <message>
        <source>offset %1 is larger than the frequency.</source>
        <translation>offset %1 is larger than the frequency.</translation>
    </message>
    <message>
        <source>the transmit frequency is out of range.</source>
        <translation>the transmit frequency is out of range.</translation>
    </message>
    <message>
        <source>Duplex &quot;%1&quot; is not one of +, -, split, off or empty.</source>
        <translation>Duplex &quot;%1&quot; is not one of +, -, split, off or empty.</translation>
    </message>
    <message>
        <source>DtcsPolarity &quot;%1&quot; is not two letters N or R.</source>
        <translation>DtcsPolarity &quot;%1&quot; is not two letters N or R.</translation>
    </message>
    <message>
        <source>CrossMode side &quot;%1&quot; is not Tone or DTCS.</source>
        <translation>CrossMode side &quot;%1&quot; is not Tone or DTCS.</translation>
    </message>
    <message>
        <source>CrossMode &quot;%1&quot; is not one the radio can use.</source>
        <translation>CrossMode &quot;%1&quot; is not one the radio can use.</translation>
    </message>
    <message>
        <source>Tone %1 (reverse squelch) is not something the radio can do.</source>
        <translation>Tone %1 (reverse squelch) is not something the radio can do.</translation>
    </message>
    <message>
        <source>Tone &quot;%1&quot; is not one of Tone, TSQL, DTCS, Cross or empty.</source>
        <translation>Tone &quot;%1&quot; is not one of Tone, TSQL, DTCS, Cross or empty.</translation>
    </message>
    <message>
        <source>mode %1 is not FM or NFM.</source>
        <translation>mode %1 is not FM or NFM.</translation>
    </message>
    <message>
        <source>Line %1: Skip P (priority scan) is kept as scanning ON.</source>
        <translation>Line %1: Skip P (priority scan) is kept as scanning ON.</translation>
    </message>
    <message>
        <source>Skip &quot;%1&quot; is not S, P or empty.</source>
        <translation>Skip &quot;%1&quot; is not S, P or empty.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a value the editor can hold.</source>
        <translation>%1 &quot;%2&quot; is not a value the editor can hold.</translation>
    </message>
    <message>
        <source>The file has no header line.</source>
        <translation>The file has no header line.</translation>
    </message>
    <message>
        <source>Line %1: the header must name the columns Location and Frequency.</source>
        <translation>Line %1: the header must name the columns Location and Frequency.</translation>
    </message>
    <message>
        <source>TStep is not kept: the radio&apos;s channels have no tuning step.</source>
        <translation>TStep is not kept: the radio&apos;s channels have no tuning step.</translation>
    </message>
    <message>
        <source>there is no channel left past %1.</source>
        <translation>there is no channel left past %1.</translation>
    </message>
    <message>
        <source>Location &quot;%1&quot; is not a channel from 1 to %2.</source>
        <translation>Location &quot;%1&quot; is not a channel from 1 to %2.</translation>
    </message>
    <message>
        <source>channel %1 is already given on line %2.</source>
        <translation>channel %1 is already given on line %2.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>Comment is not kept: the radio has no place for it.</source>
        <translation>Comment is not kept: the radio has no place for it.</translation>
    </message>
    <message>
        <source>Nothing was imported: the radio cannot hold these rows.
</source>
        <translation>Nothing was imported: the radio cannot hold these rows.
</translation>
    </message>
    <message>
        <source>文件内容出错!</source>
        <translation>文件内容出错! (The file content is wrong!)</translation>
    </message>
    <message>
        <source> and </source>
        <translation> and </translation>
    </message>
    <message>
        <source>channel </source>
        <translation>channel </translation>
    </message>
    <message>
        <source>channels </source>
        <translation>channels </translation>
    </message>
    <message>
        <source>the function options</source>
        <translation>the function options</translation>
    </message>
    <message>
        <source>the frequency mode</source>
        <translation>the frequency mode</translation>
    </message>
    <message>
        <source>the frequency mode apart from its offset and step</source>
        <translation>the frequency mode apart from its offset and step</translation>
    </message>
    <message>
        <source>the frequency mode&apos;s offset and step</source>
        <translation>the frequency mode&apos;s offset and step</translation>
    </message>
    <message>
        <source>the DTMF groups</source>
        <translation>the DTMF groups</translation>
    </message>
    <message>
        <source>DTMF groups </source>
        <translation>DTMF groups </translation>
    </message>
    <message>
        <source>The file holds %1 of %2 records</source>
        <translation>The file holds %1 of %2 records</translation>
    </message>
    <message>
        <source>, 1 of them damaged</source>
        <translation>, 1 of them damaged</translation>
    </message>
    <message>
        <source>, %1 of them damaged</source>
        <translation>, %1 of them damaged</translation>
    </message>
    <message>
        <source>%1: the value must be a text in quotes.</source>
        <translation>%1: the value must be a text in quotes.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a value the editor can hold.</source>
        <translation>%1: &quot;%2&quot; is not a value the editor can hold.</translation>
    </message>
    <message>
        <source>%1: unknown key &quot;%2&quot;.</source>
        <translation>%1: unknown key &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be an object.</source>
        <translation>&quot;%1&quot; must be an object.</translation>
    </message>
    <message>
        <source>&quot;channels&quot; must be a list of channels.</source>
        <translation>&quot;channels&quot; must be a list of channels.</translation>
    </message>
    <message>
        <source>Channel entry %1</source>
        <translation>Channel entry %1</translation>
    </message>
    <message>
        <source>%1 must be an object.</source>
        <translation>%1 must be an object.</translation>
    </message>
    <message>
        <source>%1: &quot;channel&quot; must be a channel number from 1 to %2.</source>
        <translation>%1: &quot;channel&quot; must be a channel number from 1 to %2.</translation>
    </message>
    <message>
        <source>Channel %1 is listed twice.</source>
        <translation>Channel %1 is listed twice.</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Channel %1</translation>
    </message>
    <message>
        <source>&quot;dtmf_groups&quot; must be a list of at most %1 codes.</source>
        <translation>&quot;dtmf_groups&quot; must be a list of at most %1 codes.</translation>
    </message>
    <message>
        <source>Dual audio group %1</source>
        <translation>Dual audio group %1</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a dual-tone code (at most 7 of 0-9, A, B, C, D, * and #).</source>
        <translation>%1: &quot;%2&quot; is not a dual-tone code (at most 7 of 0-9, A, B, C, D, * and #).</translation>
    </message>
    <message>
        <source>Not a JSON document: %1 at character %2.</source>
        <translation>Not a JSON document: %1 at character %2.</translation>
    </message>
    <message>
        <source>Not a radioprog document: the top level must be an object.</source>
        <translation>Not a radioprog document: the top level must be an object.</translation>
    </message>
    <message>
        <source>Not a radioprog document: &quot;format&quot; must be &quot;%1&quot;.</source>
        <translation>Not a radioprog document: &quot;format&quot; must be &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>This document has version %1; this radioprog reads version %2.</source>
        <translation>This document has version %1; this radioprog reads version %2.</translation>
    </message>
    <message>
        <source>Function options</source>
        <translation>Function options</translation>
    </message>
    <message>
        <source>Frequency mode</source>
        <translation>Frequency mode</translation>
    </message>
    <message>
        <source>; %1 were left as they were.</source>
        <translation>; %1 were left as they were.</translation>
    </message>
    <message>
        <source>; %1 was left as it was.</source>
        <translation>; %1 was left as it was.</translation>
    </message>
    <message>
        <source>Line %1: the name &quot;%2&quot; is kept as &quot;%3&quot; (at most %4 characters, no tabs or line breaks).</source>
        <translation>Line %1: the name &quot;%2&quot; is kept as &quot;%3&quot; (at most %4 characters, no tabs or line breaks).</translation>
    </message>
    <message>
        <source>The channel names are not saved in a .dat file: names are kept only in JSON documents (.json).</source>
        <translation>The channel names are not saved in a .dat file: names are kept only in JSON documents (.json).</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a channel name (at most %3 characters, no tabs or line breaks).</source>
        <translation>%1: &quot;%2&quot; is not a channel name (at most %3 characters, no tabs or line breaks).</translation>
    </message>
    <message>
        <source>Left out of the CSV file, since a row needs a receive frequency: channels without one (%1).</source>
        <translation>Left out of the CSV file, since a row needs a receive frequency: channels without one (%1).</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>frequency</translation>
    </message>
    <message>
        <source>Left out of the CSV file, since their receive frequency is not a number of MHz up to %1: channels %2.</source>
        <translation>Left out of the CSV file, since their receive frequency is not a number of MHz up to %1: channels %2.</translation>
    </message>
    <message>
        <source>Written as receive only (Duplex off), since their transmit frequency is not a number of MHz up to %1: channels %2.</source>
        <translation>Written as receive only (Duplex off), since their transmit frequency is not a number of MHz up to %1: channels %2.</translation>
    </message>
    <message>
        <source>%1 needs a value in %2.</source>
        <translation>%1 needs a value in %2.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: %3.</source>
        <translation>%1 &quot;%2&quot;: %3.</translation>
    </message>
    <message>
        <source>Line %1: Tone Cross without a CrossMode column is read as Tone-&gt;Tone (transmit %2, receive %3); check that channel.</source>
        <translation>Line %1: Tone Cross without a CrossMode column is read as Tone-&gt;Tone (transmit %2, receive %3); check that channel.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not UTF-8 text; save the file as UTF-8 (in a spreadsheet: CSV UTF-8) and import it again.</source>
        <translation>%1 &quot;%2&quot; is not UTF-8 text; save the file as UTF-8 (in a spreadsheet: CSV UTF-8) and import it again.</translation>
    </message>
    <message>
        <source>offset</source>
        <translation>offset</translation>
    </message>
    <message>
        <source>Power &quot;%1&quot; is not High, Low or a number of watts.</source>
        <translation>Power &quot;%1&quot; is not High, Low or a number of watts.</translation>
    </message>
    <message>
        <source> Did you mean %1?</source>
        <translation> Did you mean %1?</translation>
    </message>
    <message>
        <source>Skipped as comments (starting with #): line %1.</source>
        <translation>Skipped as comments (starting with #): line %1.</translation>
    </message>
    <message>
        <source>Skipped as rows of empty cells: line %1.</source>
        <translation>Skipped as rows of empty cells: line %1.</translation>
    </message>
    <message>
        <source>The file has no channel rows.</source>
        <translation>The file has no channel rows.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a frequency: %3.</source>
        <translation>%1: &quot;%2&quot; is not a frequency: %3.</translation>
    </message>
    <message>
        <source>%1 is a link to %2, so the backups are kept in %3. If you did not make that link, remove it.</source>
        <translation>%1 is a link to %2, so the backups are kept in %3. If you did not make that link, remove it.</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which does not exist</source>
        <translation>%1 is a link to %2, which does not exist</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 is a file, not a folder</translation>
    </message>
    <message>
        <source>it could not be made</source>
        <translation>it could not be made</translation>
    </message>
    <message>
        <source>The backup of this image could not be kept: the folder %1 could not be made (%2).</source>
        <translation>The backup of this image could not be kept: the folder %1 could not be made (%2).</translation>
    </message>
    <message>
        <source>it is a link to %1, which does not exist</source>
        <translation>it is a link to %1, which does not exist</translation>
    </message>
    <message>
        <source>a file of that name is in the way</source>
        <translation>a file of that name is in the way</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> and %1 more</translation>
    </message>
    <message>
        <source>... and 1 more row the radio cannot hold.</source>
        <translation>... and 1 more row the radio cannot hold.</translation>
    </message>
    <message>
        <source>... and %1 more rows the radio cannot hold.</source>
        <translation>... and %1 more rows the radio cannot hold.</translation>
    </message>
    <message>
        <source>Line %1: the header names the column %2 twice; name each column once.</source>
        <translation>Line %1: the header names the column %2 twice; name each column once.</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Line %1</translation>
    </message>
    <message>
        <source>%1: %2 (line %3) is half of a character, not text: a surrogate escape needs its partner.</source>
        <translation>%1: %2 (line %3) is half of a character, not text: a surrogate escape needs its partner.</translation>
    </message>
    <message>
        <source>%1: the key &quot;%2&quot; is given twice (line %3); give each key once.</source>
        <translation>%1: the key &quot;%2&quot; is given twice (line %3); give each key once.</translation>
    </message>
    <message>
        <source>%1: unknown key &quot;%2&quot;; the keys are %3.</source>
        <translation>%1: unknown key &quot;%2&quot;; the keys are %3.</translation>
    </message>
    <message>
        <source>%1, &quot;%2&quot;: the value must be a text in quotes.</source>
        <translation>%1, &quot;%2&quot;: the value must be a text in quotes.</translation>
    </message>
    <message>
        <source>%1: the frequency must be a text such as &quot;446.00625&quot;.</source>
        <translation>%1: the frequency must be a text such as &quot;446.00625&quot;.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a frequency in MHz.</source>
        <translation>%1: &quot;%2&quot; is not a frequency in MHz.</translation>
    </message>
    <message>
        <source>%1, &quot;%2&quot;: &quot;%3&quot; is none of %4.</source>
        <translation>%1, &quot;%2&quot;: &quot;%3&quot; is none of %4.</translation>
    </message>
    <message>
        <source>Transmit range %1</source>
        <translation>Transmit range %1</translation>
    </message>
    <message>
        <source>%1 has no &quot;from&quot; frequency.</source>
        <translation>%1 has no &quot;from&quot; frequency.</translation>
    </message>
    <message>
        <source>%1 ends below where it starts; &quot;to&quot; must not be lower than &quot;from&quot;.</source>
        <translation>%1 ends below where it starts; &quot;to&quot; must not be lower than &quot;from&quot;.</translation>
    </message>
    <message>
        <source>Licence, &quot;spacing&quot;</source>
        <translation>Licence, &quot;spacing&quot;</translation>
    </message>
    <message>
        <source>%1: the channel spacing must be given in kHz, such as &quot;12.5&quot;.</source>
        <translation>%1: the channel spacing must be given in kHz, such as &quot;12.5&quot;.</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>%1, &quot;expires&quot;: &quot;%2&quot; is not a date such as &quot;2027-06-30&quot;.</source>
        <translation>%1, &quot;expires&quot;: &quot;%2&quot; is not a date such as &quot;2027-06-30&quot;.</translation>
    </message>
    <message>
        <source>%1: &quot;transmit&quot; must be a list of frequency ranges.</source>
        <translation>%1: &quot;transmit&quot; must be a list of frequency ranges.</translation>
    </message>
    <message>
        <source>Not a licence profile: the top level must be an object.</source>
        <translation>Not a licence profile: the top level must be an object.</translation>
    </message>
    <message>
        <source>This plan carries no licence profile.</source>
        <translation>This plan carries no licence profile.</translation>
    </message>
    <message>
        <source>&quot;licence&quot; must be an object: the plan&apos;s licence profile.</source>
        <translation>&quot;licence&quot; must be an object: the plan&apos;s licence profile.</translation>
    </message>
    <message>
        <source>The licence profile is not saved in a .dat file: it is kept only in JSON documents (.json).</source>
        <translation>The licence profile is not saved in a .dat file: it is kept only in JSON documents (.json).</translation>
    </message>
</context>
<context>
    <name>FleetDialog</name>
    <message>
        <source>One radio after another</source>
        <translation>One radio after another</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Program several radios</source>
        <translation>Program several radios</translation>
    </message>
    <message>
        <source>After each radio, waits for the next one on the same port and programs it, until Stop. Unplug a radio that is done and plug in the next.</source>
        <translation>After each radio, waits for the next one on the same port and programs it, until Stop. Unplug a radio that is done and plug in the next.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Radios</source>
        <translation>Radios</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Log file</source>
        <translation>Log file</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>Tick the ports to program:</source>
        <translation>Tick the ports to program:</translation>
    </message>
    <message>
        <source>Please tick at least one port.</source>
        <translation>Please tick at least one port.</translation>
    </message>
    <message>
        <source>%1 could not be had: %2</source>
        <translation>%1 could not be had: %2</translation>
    </message>
    <message>
        <source>The log file %1 cannot be written: %2</source>
        <translation>The log file %1 cannot be written: %2</translation>
    </message>
    <message>
        <source>Waiting for a radio...</source>
        <translation>Waiting for a radio...</translation>
    </message>
    <message>
        <source>
The log line could not be added: %1</source>
        <translation>
The log line could not be added: %1</translation>
    </message>
    <message>
        <source>Radios programmed: %1</source>
        <translation>Radios programmed: %1</translation>
    </message>
    <message>
        <source>, failed: %1</source>
        <translation>, failed: %1</translation>
    </message>
    <message>
        <source>. Stopping...</source>
        <translation>. Stopping...</translation>
    </message>
    <message>
        <source>Add port</source>
        <translation>Add port</translation>
    </message>
    <message>
        <source>A port that is not listed, by name</source>
        <translation>A port that is not listed, by name</translation>
    </message>
    <message>
        <source>%1 and %2 are the same port: tick it once.</source>
        <translation>%1 and %2 are the same port: tick it once.</translation>
    </message>
    <message>
        <source>&amp;Copy the radio on this port into the others (it is only read):</source>
        <translation>&amp;Copy the radio on this port into the others (it is only read):</translation>
    </message>
    <message>
        <source>Instead of the plan in the window, what the radio on this port holds is written byte for byte into the radios on the ticked ports. That radio is never written to.</source>
        <translation>Instead of the plan in the window, what the radio on this port holds is written byte for byte into the radios on the ticked ports. That radio is never written to.</translation>
    </message>
    <message>
        <source>The radio to copy</source>
        <translation>The radio to copy</translation>
    </message>
    <message>
        <source>Job log file (one line per radio; optional)</source>
        <translation>Job log file (one line per radio; optional)</translation>
    </message>
    <message>
        <source>Please choose the port of the radio to copy.</source>
        <translation>Please choose the port of the radio to copy.</translation>
    </message>
    <message>
        <source>%1 is the radio to copy: it is only read, never written. Untick it.</source>
        <translation>%1 is the radio to copy: it is only read, never written. Untick it.</translation>
    </message>
    <message>
        <source>Reading the radio to copy on %1: block %2 of %3</source>
        <translation>Reading the radio to copy on %1: block %2 of %3</translation>
    </message>
    <message>
        <source>Nothing was written to any radio.</source>
        <translation>Nothing was written to any radio.</translation>
    </message>
    <message>
        <source>Job log: %1 in the data folder, unless another file is named</source>
        <translation>Job log: %1 in the data folder, unless another file is named</translation>
    </message>
    <message>
        <source>Job log file</source>
        <translation>Job log file</translation>
    </message>
</context>
<context>
    <name>Frequency</name>
    <message>
        <source>a frequency has no blanks inside</source>
        <translation>a frequency has no blanks inside</translation>
    </message>
    <message>
        <source>a frequency is a number of MHz: digits with one decimal point</source>
        <translation>a frequency is a number of MHz: digits with one decimal point</translation>
    </message>
    <message>
        <source>a frequency has one decimal point (or comma) and no other separator</source>
        <translation>a frequency has one decimal point (or comma) and no other separator</translation>
    </message>
</context>
<context>
    <name>FrequencyEdit</name>
    <message>
        <source>A frequency has no blanks: write 145.500 with a point (or a comma) before the decimals.</source>
        <translation>A frequency has no blanks: write 145.500 with a point (or a comma) before the decimals.</translation>
    </message>
    <message>
        <source>A frequency takes digits and one decimal point, not &quot;%1&quot;.</source>
        <translation>A frequency takes digits and one decimal point, not &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>A frequency has one decimal point.</source>
        <translation>A frequency has one decimal point.</translation>
    </message>
    <message>
        <source>A frequency has at most %1 characters, as in 438.50000.</source>
        <translation>A frequency has at most %1 characters, as in 438.50000.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not pasted. %2</source>
        <translation>&quot;%1&quot; was not pasted. %2</translation>
    </message>
</context>
<context>
    <name>FrequencyModePanel</name>
    <message>
        <source>Frequency mode</source>
        <translation>Frequency mode</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no frequency, so %2 keeps %3.</source>
        <translation>&quot;%1&quot; is no frequency, so %2 keeps %3.</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nothing</translation>
    </message>
</context>
<context>
    <name>FunctionOptionsPanel</name>
    <message>
        <source>Optional mode</source>
        <translation>Optional mode</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>软件使用:</source>
        <translation>软件使用:
(Using the software:)</translation>
    </message>
    <message>
        <source>将对讲机通过连接线连接到电脑串口，并打开对讲机电源后可以进行读频和写频操作。</source>
        <translation>将对讲机通过连接线连接到电脑串口，并打开对讲机电源后可以进行读频和写频操作。
(Connect the radio to a serial port of the computer with the cable and switch it on; then it can be read and written.)</translation>
    </message>
    <message>
        <source>软件使用过程中如遇到以下问题可采取相应措施:</source>
        <translation>软件使用过程中如遇到以下问题可采取相应措施:
(If you meet these problems while using the software, try the following:)</translation>
    </message>
    <message>
        <source>1.读写出现异常</source>
        <translation>1.读写出现异常
(Reading or writing fails)</translation>
    </message>
    <message>
        <source>解决办法：</source>
        <translation>解决办法：
(What to do:)</translation>
    </message>
    <message>
        <source>(1)检查是否使用正确的端口号</source>
        <translation>(1)检查是否使用正确的端口号
(Check that the right port is chosen)</translation>
    </message>
    <message>
        <source>2.读频注意事项</source>
        <translation>2.读频注意事项
(Notes on reading)</translation>
    </message>
    <message>
        <source>(1)当接收频率或者发射频率为空时，不能选取对应表格其他选项</source>
        <translation>(1)当接收频率或者发射频率为空时，不能选取对应表格其他选项
(While a channel has no receive or transmit frequency, its other cells cannot be chosen)</translation>
    </message>
    <message>
        <source>数据录入完后可以保存到电脑上，并可以进行操作。</source>
        <translation>数据录入完后可以保存到电脑上，并可以进行操作。
(What you entered can be saved on the computer and worked on.)</translation>
    </message>
    <message>
        <source>在进行保存文件时，可以随便保存在电脑什么位置。</source>
        <translation>在进行保存文件时，可以随便保存在电脑什么位置。
(A file can be saved anywhere on the computer.)</translation>
    </message>
    <message>
        <source>(2)检查对讲机电源是否打开</source>
        <translation>(2)检查对讲机电源是否打开
(Check that the radio is switched on)</translation>
    </message>
    <message>
        <source>(3)检查对讲机连接线是否有松动</source>
        <translation>(3)检查对讲机连接线是否有松动
(Check that the cable is firmly plugged in)</translation>
    </message>
</context>
<context>
    <name>ImageEncoder</name>
    <message>
        <source>%1: &quot;%2&quot; is not a frequency in MHz.</source>
        <translation>%1: &quot;%2&quot; is not a frequency in MHz.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is too large; the radio stores at most %3 MHz.</source>
        <translation>%1: &quot;%2&quot; is too large; the radio stores at most %3 MHz.</translation>
    </message>
    <message>
        <source>Channel %1, &quot;%2&quot;</source>
        <translation>Channel %1, &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Dual audio group %1: &quot;%2&quot; is not a dual-tone code (at most 7 of 0-9, A, B, C, D, * and #).</source>
        <translation>Dual audio group %1: &quot;%2&quot; is not a dual-tone code (at most 7 of 0-9, A, B, C, D, * and #).</translation>
    </message>
    <message>
        <source>Frequency mode, &quot;%1&quot;</source>
        <translation>Frequency mode, &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>ImageFolder</name>
    <message>
        <source>%1.
The password cannot be checked, so nobody can log in. Make it a readable password file again, or delete it to start over with the %2 password.</source>
        <translation>%1.
The password cannot be checked, so nobody can log in. Make it a readable password file again, or delete it to start over with the %2 password.</translation>
    </message>
    <message>
        <source>preset</source>
        <translation>preset</translation>
    </message>
    <message>
        <source>default</source>
        <translation>default</translation>
    </message>
    <message>
        <source>Remove the link, or make the folder it points to</source>
        <translation>Remove the link, or make the folder it points to</translation>
    </message>
    <message>
        <source>Move that file away</source>
        <translation>Move that file away</translation>
    </message>
    <message>
        <source>Make sure that %1 can be written to</source>
        <translation>Make sure that %1 can be written to</translation>
    </message>
    <message>
        <source>the preset password</source>
        <translation>the preset password</translation>
    </message>
    <message>
        <source>the default password, %1</source>
        <translation>the default password, %1</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2.
%3, then start the program again. Until then, log in with %4; a password, company name or login picture set now is not kept.</source>
        <translation>Cannot create the folder %1: %2.
%3, then start the program again. Until then, log in with %4; a password, company name or login picture set now is not kept.</translation>
    </message>
</context>
<context>
    <name>JobLog</name>
    <message>
        <source>This is not a radioprog job log: its first line is not the log&apos;s header.</source>
        <translation>This is not a radioprog job log: its first line is not the log&apos;s header.</translation>
    </message>
    <message>
        <source>it is not a radioprog job log (its first line is not the log&apos;s header), so no line is added to it; choose a new file</source>
        <translation>it is not a radioprog job log (its first line is not the log&apos;s header), so no line is added to it; choose a new file</translation>
    </message>
    <message>
        <source>Line %1: not a line of the job log</source>
        <translation>Line %1: not a line of the job log</translation>
    </message>
</context>
<context>
    <name>JobReport</name>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>ok</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>failed</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>cancelled</translation>
    </message>
    <message>
        <source>%1 local time</source>
        <translation>%1 local time</translation>
    </message>
    <message>
        <source>written:</source>
        <translation>written:</translation>
    </message>
    <message>
        <source>held before:</source>
        <translation>held before:</translation>
    </message>
    <message>
        <source>(not read)</source>
        <translation>(not read)</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Licence number</source>
        <translation>Licence number</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>SHA-256 of the plan</source>
        <translation>SHA-256 of the plan</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Plan check overridden because</source>
        <translation>Plan check overridden because</translation>
    </message>
    <message>
        <source>radioprog version</source>
        <translation>radioprog version</translation>
    </message>
    <message>
        <source>Time (UTC)</source>
        <translation>Time (UTC)</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Adapter</source>
        <translation>Adapter</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Checked</source>
        <translation>Checked</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Seconds</translation>
    </message>
    <message>
        <source>Hashes (SHA-256)</source>
        <translation>Hashes (SHA-256)</translation>
    </message>
    <message>
        <source>Job %1</source>
        <translation>Job %1</translation>
    </message>
    <message>
        <source>Log: %1</source>
        <translation>Log: %1</translation>
    </message>
    <message>
        <source>Made: %1</source>
        <translation>Made: %1</translation>
    </message>
    <message>
        <source>Job report</source>
        <translation>Job report</translation>
    </message>
    <message>
        <source>Since: %1</source>
        <translation>Since: %1</translation>
    </message>
    <message>
        <source>Customer: %1</source>
        <translation>Customer: %1</translation>
    </message>
    <message>
        <source>No job is recorded.</source>
        <translation>No job is recorded.</translation>
    </message>
    <message>
        <source>%1 ok</source>
        <translation>%1 ok</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>%1 failed</translation>
    </message>
    <message>
        <source>%1 cancelled</source>
        <translation>%1 cancelled</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a count and a result</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>1 radio: %1</source>
        <translation>1 radio: %1</translation>
    </message>
    <message>
        <source>%1 radios: %2</source>
        <translation>%1 radios: %2</translation>
    </message>
    <message>
        <source>%1 radios: %2, %3</source>
        <translation>%1 radios: %2, %3</translation>
    </message>
    <message>
        <source>%1 radios: %2, %3, %4</source>
        <translation>%1 radios: %2, %3, %4</translation>
    </message>
    <message>
        <source>copied from the radio on %1</source>
        <translation>copied from the radio on %1</translation>
    </message>
</context>
<context>
    <name>JobReportCommand</name>
    <message>
        <source>No job report was made: %1 cannot be read as a job log.
%2</source>
        <translation>No job report was made: %1 cannot be read as a job log.
%2</translation>
    </message>
    <message>
        <source>%1 holds no job: there is nothing to report.</source>
        <translation>%1 holds no job: there is nothing to report.</translation>
    </message>
    <message>
        <source>These logs hold no job: there is nothing to report.</source>
        <translation>These logs hold no job: there is nothing to report.</translation>
    </message>
    <message>
        <source>Job report</source>
        <translation>Job report</translation>
    </message>
    <message>
        <source>The first day (UTC)</source>
        <translation>The first day (UTC)</translation>
    </message>
    <message>
        <source>All customers</source>
        <translation>All customers</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>From: %1</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>and %1 more</translation>
    </message>
    <message>
        <source>Left out, not records of a job log:
%1</source>
        <translation>Left out, not records of a job log:
%1</translation>
    </message>
    <message>
        <source>No job passes these choices. Choose an earlier day or another customer.</source>
        <translation>No job passes these choices. Choose an earlier day or another customer.</translation>
    </message>
    <message>
        <source>Save the job report</source>
        <translation>Save the job report</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>HTML pages (*.html)</source>
        <translation>HTML pages (*.html)</translation>
    </message>
    <message>
        <source>%1 is the job log itself: the report was not saved over it.</source>
        <translation>%1 is the job log itself: the report was not saved over it.</translation>
    </message>
    <message>
        <source>The job report could not be saved as %1.
%2</source>
        <translation>The job report could not be saved as %1.
%2</translation>
    </message>
    <message>
        <source>The job report was saved as %1.</source>
        <translation>The job report was saved as %1.</translation>
    </message>
    <message>
        <source>Print the job report</source>
        <translation>Print the job report</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>The printer could not be started.</translation>
    </message>
    <message>
        <source>Job report: choose the job logs</source>
        <translation>Job report: choose the job logs</translation>
    </message>
    <message>
        <source>Job logs (*.csv)</source>
        <translation>Job logs (*.csv)</translation>
    </message>
    <message>
        <source>&amp;Only radios written since</source>
        <translation>&amp;Only radios written since</translation>
    </message>
    <message>
        <source>C&amp;ustomer:</source>
        <translation>C&amp;ustomer:</translation>
    </message>
    <message>
        <source>&amp;Save as PDF or HTML...</source>
        <translation>&amp;Save as PDF or HTML...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Print...</translation>
    </message>
</context>
<context>
    <name>LicenceDialog</name>
    <message>
        <source>(any)</source>
        <translation>(any)</translation>
    </message>
    <message>
        <source>Narrow</source>
        <translation>Narrow</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>Wide</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Licence profile</source>
        <translation>Licence profile</translation>
    </message>
    <message>
        <source>2027-06-30, or empty for none</source>
        <translation>2027-06-30, or empty for none</translation>
    </message>
    <message>
        <source>12.5, or empty for none</source>
        <translation>12.5, or empty for none</translation>
    </message>
    <message>
        <source>From (MHz)</source>
        <translation>From (MHz)</translation>
    </message>
    <message>
        <source>To (MHz)</source>
        <translation>To (MHz)</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Bandwidth</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>&amp;Customer:</source>
        <translation>&amp;Customer:</translation>
    </message>
    <message>
        <source>Licence &amp;number:</source>
        <translation>Licence &amp;number:</translation>
    </message>
    <message>
        <source>&amp;End date:</source>
        <translation>&amp;End date:</translation>
    </message>
    <message>
        <source>Channel &amp;spacing (kHz):</source>
        <translation>Channel &amp;spacing (kHz):</translation>
    </message>
    <message>
        <source>N&amp;ote:</source>
        <translation>N&amp;ote:</translation>
    </message>
    <message>
        <source>&amp;Transmitting allowed on (leave &quot;To&quot; empty for one frequency; a limit set to &quot;(any)&quot; sets none):</source>
        <translation>&amp;Transmitting allowed on (leave &quot;To&quot; empty for one frequency; a limit set to &quot;(any)&quot; sets none):</translation>
    </message>
    <message>
        <source>&amp;Add range</source>
        <translation>&amp;Add range</translation>
    </message>
    <message>
        <source>&amp;Remove range</source>
        <translation>&amp;Remove range</translation>
    </message>
</context>
<context>
    <name>ListEntries</name>
    <message>
        <source>%1, with the digit zero</source>
        <translation>%1, with the digit zero</translation>
    </message>
    <message>
        <source>%1, with the letter O</source>
        <translation>%1, with the letter O</translation>
    </message>
    <message>
        <source>&quot;%1&quot; or &quot;%2&quot;</source>
        <translation>&quot;%1&quot; or &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>密码错误!</source>
        <translation>密码错误! (Wrong password!)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Batch Files (*.jpg)</source>
        <translation>Batch Files (*.jpg)</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Usage: radioprog [--version] [--help] [Qt options]

Opens the login window, then the programming window for the radio.
radioprog-cli reads, writes and converts without a window.
</source>
        <translation>Usage: radioprog [--version] [--help] [Qt options]

Opens the login window, then the programming window for the radio.
radioprog-cli reads, writes and converts without a window.
</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>%1 (simulated in this program, not a real radio)</source>
        <translation>%1 (simulated in this program, not a real radio)</translation>
    </message>
    <message>
        <source>%1 is not a port of this program.</source>
        <translation>%1 is not a port of this program.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>As the system</source>
        <translation>As the system</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>User guide</translation>
    </message>
    <message>
        <source>The virtual radio could not start: %1</source>
        <translation>The virtual radio could not start: %1</translation>
    </message>
    <message>
        <source>No serial port was found. Connect the programming cable, then open the port list to look again.</source>
        <translation>No serial port was found. Connect the programming cable, then open the port list to look again.</translation>
    </message>
    <message>
        <source>No serial port was found. Connect the programming cable, then open the port list to look again; or choose &quot;%1&quot; in the port list to try the program without a radio.</source>
        <translation>No serial port was found. Connect the programming cable, then open the port list to look again; or choose &quot;%1&quot; in the port list to try the program without a radio.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Closing once the command on the radio has finished...</source>
        <translation>Closing once the command on the radio has finished...</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Open %1</translation>
    </message>
    <message>
        <source>(none yet)</source>
        <translation>(none yet)</translation>
    </message>
    <message>
        <source>%1 is no longer there; it has been taken off the list of recent files.</source>
        <translation>%1 is no longer there; it has been taken off the list of recent files.</translation>
    </message>
    <message>
        <source>Read from radio</source>
        <translation>Read from radio</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>提示 (Notice)</translation>
    </message>
    <message>
        <source>Batch Files (*.dat)</source>
        <translation>Batch Files (*.dat)</translation>
    </message>
    <message>
        <source>Batch Files(*.dat)</source>
        <translation>Batch Files(*.dat)</translation>
    </message>
    <message>
        <source>Channel editor</source>
        <translation>Channel editor</translation>
    </message>
    <message>
        <source>Function option</source>
        <translation>Function option</translation>
    </message>
    <message>
        <source>Start a new channel plan</source>
        <translation>Start a new channel plan</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Open a channel plan file</source>
        <translation>Open a channel plan file</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save the channel plan</source>
        <translation>Save the channel plan</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Save As...</translation>
    </message>
    <message>
        <source>Save the channel plan under a new name</source>
        <translation>Save the channel plan under a new name</translation>
    </message>
    <message>
        <source>Close the program</source>
        <translation>Close the program</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Read the channel plan from the radio</source>
        <translation>Read the channel plan from the radio</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>Write the channel plan to the radio</source>
        <translation>Write the channel plan to the radio</translation>
    </message>
    <message>
        <source>Show the channel editor</source>
        <translation>Show the channel editor</translation>
    </message>
    <message>
        <source>Show the function options</source>
        <translation>Show the function options</translation>
    </message>
    <message>
        <source>Dual audio group</source>
        <translation>Dual audio group</translation>
    </message>
    <message>
        <source>Show the dual audio groups</source>
        <translation>Show the dual audio groups</translation>
    </message>
    <message>
        <source>Show the help</source>
        <translation>Show the help</translation>
    </message>
    <message>
        <source>About this program</source>
        <translation>About this program</translation>
    </message>
    <message>
        <source>Set the company name shown in the captions</source>
        <translation>Set the company name shown in the captions</translation>
    </message>
    <message>
        <source>Set the radio&apos;s on/off flag to On</source>
        <translation>Set the radio&apos;s on/off flag to On</translation>
    </message>
    <message>
        <source>Set the radio&apos;s on/off flag to OFF</source>
        <translation>Set the radio&apos;s on/off flag to OFF</translation>
    </message>
    <message>
        <source>Change the login password</source>
        <translation>Change the login password</translation>
    </message>
    <message>
        <source>Exit(&amp;X)</source>
        <translation>Exit(&amp;X)</translation>
    </message>
    <message>
        <source>File(&amp;F)</source>
        <translation>File(&amp;F)</translation>
    </message>
    <message>
        <source>Edit(&amp;E)</source>
        <translation>Edit(&amp;E)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Help(&amp;H)</source>
        <translation>Help(&amp;H)</translation>
    </message>
    <message>
        <source>Toolbar1</source>
        <translation>Toolbar1</translation>
    </message>
    <message>
        <source>JSON documents (*.json)</source>
        <translation>JSON documents (*.json)</translation>
    </message>
    <message>
        <source>CSV channel tables (*.csv)</source>
        <translation>CSV channel tables (*.csv)</translation>
    </message>
    <message>
        <source>Sort the selected channels, or all of them, by receiving frequency</source>
        <translation>Sort the selected channels, or all of them, by receiving frequency</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Find...</translation>
    </message>
    <message>
        <source>Find a channel by frequency or name</source>
        <translation>Find a channel by frequency or name</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>Find next</translation>
    </message>
    <message>
        <source>Find the next channel with the same frequency or name</source>
        <translation>Find the next channel with the same frequency or name</translation>
    </message>
    <message>
        <source>Take channels from a CSV channel table</source>
        <translation>Take channels from a CSV channel table</translation>
    </message>
    <message>
        <source>Save the channels as a CSV channel table</source>
        <translation>Save the channels as a CSV channel table</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>Print the channel sheet, with a preview</source>
        <translation>Print the channel sheet, with a preview</translation>
    </message>
    <message>
        <source>Save the channel sheet as a PDF file</source>
        <translation>Save the channel sheet as a PDF file</translation>
    </message>
    <message>
        <source>List what differs between the channel plan and a file</source>
        <translation>List what differs between the channel plan and a file</translation>
    </message>
    <message>
        <source>Read the radio and list what differs from the channel plan</source>
        <translation>Read the radio and list what differs from the channel plan</translation>
    </message>
    <message>
        <source>Write the channel plan to the radios on several ports, or to one radio after another</source>
        <translation>Write the channel plan to the radios on several ports, or to one radio after another</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Frequency or name:</source>
        <translation>Frequency or name:</translation>
    </message>
    <message>
        <source>No channel has &quot;%1&quot; as its frequency or name.</source>
        <translation>No channel has &quot;%1&quot; as its frequency or name.</translation>
    </message>
    <message>
        <source>Found &quot;%1&quot; in channel %2, searching on from channel 1.</source>
        <translation>Found &quot;%1&quot; in channel %2, searching on from channel 1.</translation>
    </message>
    <message>
        <source>Found &quot;%1&quot; in channel %2.</source>
        <translation>Found &quot;%1&quot; in channel %2.</translation>
    </message>
    <message>
        <source>Save a JSON document with the names as well?</source>
        <translation>Save a JSON document with the names as well?</translation>
    </message>
    <message>
        <source>Also save a JSON document...</source>
        <translation>Also save a JSON document...</translation>
    </message>
    <message>
        <source>Save without names</source>
        <translation>Save without names</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Import the channels of %1. Each row replaces the channel it names; the other channels stay as they are.</source>
        <translation>Import the channels of %1. Each row replaces the channel it names; the other channels stay as they are.</translation>
    </message>
    <message>
        <source>Keep the file&apos;s channel numbers</source>
        <translation>Keep the file&apos;s channel numbers</translation>
    </message>
    <message>
        <source>In file order from channel %1</source>
        <translation>In file order from channel %1</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>Import %1</translation>
    </message>
    <message>
        <source>%1 imported from %2.</source>
        <translation>%1 imported from %2.</translation>
    </message>
    <message>
        <source>channel</source>
        <translation>channel</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>channels</translation>
    </message>
    <message>
        <source>... and %1 more (see the details).</source>
        <translation>... and %1 more (see the details).</translation>
    </message>
    <message>
        <source>The radio cannot hold %1 of %2:</source>
        <translation>The radio cannot hold %1 of %2:</translation>
    </message>
    <message>
        <source>row</source>
        <translation>row</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>rows</translation>
    </message>
    <message>
        <source>Import the row that fits</source>
        <translation>Import the row that fits</translation>
    </message>
    <message>
        <source>Import the %1 rows that fit</source>
        <translation>Import the %1 rows that fit</translation>
    </message>
    <message>
        <source>Import nothing</source>
        <translation>Import nothing</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>%1 exported to %2.</source>
        <translation>%1 exported to %2.</translation>
    </message>
    <message>
        <source>Print the channel sheet</source>
        <translation>Print the channel sheet</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>The printer could not be started.</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Export PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>The channel sheet was saved as %1.</source>
        <translation>The channel sheet was saved as %1.</translation>
    </message>
    <message>
        <source>Compare with file</source>
        <translation>Compare with file</translation>
    </message>
    <message>
        <source>Channel plans (*.dat *.json *.csv)</source>
        <translation>Channel plans (*.dat *.json *.csv)</translation>
    </message>
    <message>
        <source>Do you want to Read the radio and compare it with this channel plan?
Nothing is written to the radio.</source>
        <translation>Do you want to Read the radio and compare it with this channel plan?
Nothing is written to the radio.</translation>
    </message>
    <message>
        <source>the radio on %1</source>
        <translation>the radio on %1</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Differences</translation>
    </message>
    <message>
        <source>1 value differs</source>
        <translation>1 value differs</translation>
    </message>
    <message>
        <source>%1 values differ</source>
        <translation>%1 values differ</translation>
    </message>
    <message>
        <source>This channel plan and %1 are the same.</source>
        <translation>This channel plan and %1 are the same.</translation>
    </message>
    <message>
        <source>%1 between this channel plan (left) and %2 (right). Choose one to go to it; the channel cells that differ stay marked until the next edit.</source>
        <translation>%1 between this channel plan (left) and %2 (right). Choose one to go to it; the channel cells that differ stay marked until the next edit.</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <source>&amp;Channel editor</source>
        <translation>&amp;Channel editor</translation>
    </message>
    <message>
        <source>Function &amp;option</source>
        <translation>Function &amp;option</translation>
    </message>
    <message>
        <source> &amp;Dual audio group</source>
        <translation> &amp;Dual audio group</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>Take back the last change</source>
        <translation>Take back the last change</translation>
    </message>
    <message>
        <source>Make the change that was taken back again</source>
        <translation>Make the change that was taken back again</translation>
    </message>
    <message>
        <source>Sort the selected channels, or all of them, by %1</source>
        <translation>Sort the selected channels, or all of them, by %1</translation>
    </message>
    <message>
        <source>Show the page to the right</source>
        <translation>Show the page to the right</translation>
    </message>
    <message>
        <source>Show the page to the left</source>
        <translation>Show the page to the left</translation>
    </message>
    <message>
        <source>Show the user guide</source>
        <translation>Show the user guide</translation>
    </message>
    <message>
        <source>Save a JSON document with the licence profile as well?</source>
        <translation>Save a JSON document with the licence profile as well?</translation>
    </message>
    <message>
        <source>Save without the profile</source>
        <translation>Save without the profile</translation>
    </message>
    <message>
        <source>Save a JSON document with the names and the licence profile as well?</source>
        <translation>Save a JSON document with the names and the licence profile as well?</translation>
    </message>
    <message>
        <source>Save without them</source>
        <translation>Save without them</translation>
    </message>
    <message>
        <source>Licence profiles and JSON plans (*.json)</source>
        <translation>Licence profiles and JSON plans (*.json)</translation>
    </message>
    <message>
        <source>licence %1 (%2)</source>
        <translation>licence %1 (%2)</translation>
    </message>
    <message>
        <source>licence %1</source>
        <translation>licence %1</translation>
    </message>
    <message>
        <source>the licence profile</source>
        <translation>the licence profile</translation>
    </message>
    <message>
        <source>Plan check: %1</source>
        <translation>Plan check: %1</translation>
    </message>
    <message>
        <source>Plan check(&amp;K)</source>
        <translation>Plan check(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Problems</source>
        <translation>&amp;Problems</translation>
    </message>
    <message>
        <source>Show the plan check&apos;s findings: what to look at before writing</source>
        <translation>Show the plan check&apos;s findings: what to look at before writing</translation>
    </message>
    <message>
        <source>&amp;Band map...</source>
        <translation>&amp;Band map...</translation>
    </message>
    <message>
        <source>Show the channels on a frequency axis, with the licence&apos;s ranges and the findings</source>
        <translation>Show the channels on a frequency axis, with the licence&apos;s ranges and the findings</translation>
    </message>
    <message>
        <source>&amp;Open licence profile...</source>
        <translation>&amp;Open licence profile...</translation>
    </message>
    <message>
        <source>Check the plan against a licence profile file, or the profile of a JSON plan</source>
        <translation>Check the plan against a licence profile file, or the profile of a JSON plan</translation>
    </message>
    <message>
        <source>&amp;Dealer&apos;s licence profiles</source>
        <translation>&amp;Dealer&apos;s licence profiles</translation>
    </message>
    <message>
        <source>&amp;Edit licence profile...</source>
        <translation>&amp;Edit licence profile...</translation>
    </message>
    <message>
        <source>Enter or change the customer, the licence and the frequencies it allows</source>
        <translation>Enter or change the customer, the licence and the frequencies it allows</translation>
    </message>
    <message>
        <source>&amp;Save licence profile...</source>
        <translation>&amp;Save licence profile...</translation>
    </message>
    <message>
        <source>Save the plan&apos;s licence profile in a file of its own</source>
        <translation>Save the plan&apos;s licence profile in a file of its own</translation>
    </message>
    <message>
        <source>&amp;Remove licence profile</source>
        <translation>&amp;Remove licence profile</translation>
    </message>
    <message>
        <source>Check the plan without a licence</source>
        <translation>Check the plan without a licence</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>Open licence profile</source>
        <translation>Open licence profile</translation>
    </message>
    <message>
        <source>%1 was not taken as the licence profile: %2</source>
        <translation>%1 was not taken as the licence profile: %2</translation>
    </message>
    <message>
        <source>The plan is checked against %1 from %2.</source>
        <translation>The plan is checked against %1 from %2.</translation>
    </message>
    <message>
        <source>licence</source>
        <translation>licence</translation>
    </message>
    <message>
        <source>Save licence profile</source>
        <translation>Save licence profile</translation>
    </message>
    <message>
        <source>Licence profiles (*.json)</source>
        <translation>Licence profiles (*.json)</translation>
    </message>
    <message>
        <source>The licence profile was saved as %1.</source>
        <translation>The licence profile was saved as %1.</translation>
    </message>
    <message>
        <source>The plan is no longer checked against %1.</source>
        <translation>The plan is no longer checked against %1.</translation>
    </message>
    <message>
        <source>Plan check</source>
        <translation>Plan check</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Severity</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Column</translation>
    </message>
    <message>
        <source>What to do</source>
        <translation>What to do</translation>
    </message>
    <message>
        <source>1 error</source>
        <translation>1 error</translation>
    </message>
    <message>
        <source>%1 errors</source>
        <translation>%1 errors</translation>
    </message>
    <message>
        <source>1 warning</source>
        <translation>1 warning</translation>
    </message>
    <message>
        <source>%1 warnings</source>
        <translation>%1 warnings</translation>
    </message>
    <message>
        <source>1 note</source>
        <translation>1 note</translation>
    </message>
    <message>
        <source>%1 notes</source>
        <translation>%1 notes</translation>
    </message>
    <message>
        <source>No problems found</source>
        <translation>No problems found</translation>
    </message>
    <message>
        <source>plan</source>
        <translation>plan</translation>
    </message>
    <message>
        <source>The plan check found nothing to look at.</source>
        <translation>The plan check found nothing to look at.</translation>
    </message>
    <message>
        <source>%1. Double-click a row or press Enter to go to its cell; the grid marks the cells: a triangle for an error, a diamond for a warning, a ring for a note.</source>
        <translation>%1. Double-click a row or press Enter to go to its cell; the grid marks the cells: a triangle for an error, a diamond for a warning, a ring for a note.</translation>
    </message>
    <message>
        <source>&amp;Reason:</source>
        <translation>&amp;Reason:</translation>
    </message>
    <message>
        <source>Why this plan goes into radios as it is</source>
        <translation>Why this plan goes into radios as it is</translation>
    </message>
    <message>
        <source>Write anyway</source>
        <translation>Write anyway</translation>
    </message>
    <message>
        <source>Channel %1: %2</source>
        <translation>Channel %1: %2</translation>
    </message>
    <message>
        <source>Channel %1, %2: %3</source>
        <translation>Channel %1, %2: %3</translation>
    </message>
    <message>
        <source>... and %1 more (Plan check &gt; Problems lists them all).</source>
        <translation>... and %1 more (Plan check &gt; Problems lists them all).</translation>
    </message>
    <message>
        <source>The plan check found 1 error against the licence:</source>
        <translation>The plan check found 1 error against the licence:</translation>
    </message>
    <message>
        <source>The plan check found %1 errors against the licence:</source>
        <translation>The plan check found %1 errors against the licence:</translation>
    </message>
    <message>
        <source>The plan check found 1 warning:</source>
        <translation>The plan check found 1 warning:</translation>
    </message>
    <message>
        <source>The plan check found %1 warnings:</source>
        <translation>The plan check found %1 warnings:</translation>
    </message>
    <message>
        <source>Write anyway?</source>
        <translation>Write anyway?</translation>
    </message>
    <message>
        <source>&amp;Job records</source>
        <translation>&amp;Job records</translation>
    </message>
    <message>
        <source>&amp;Operator...</source>
        <translation>&amp;Operator...</translation>
    </message>
    <message>
        <source>Who programs the radios: the job log records it with every radio</source>
        <translation>Who programs the radios: the job log records it with every radio</translation>
    </message>
    <message>
        <source>Job &amp;report...</source>
        <translation>Job &amp;report...</translation>
    </message>
    <message>
        <source>A printable report of the radios programmed, from a job log</source>
        <translation>A printable report of the radios programmed, from a job log</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Your name, as the job log records who programmed each radio:</source>
        <translation>Your name, as the job log records who programmed each radio:</translation>
    </message>
    <message>
        <source>The plan is written only with a reason, which is kept in the write&apos;s account, the backup&apos;s name and the job log.</source>
        <translation>The plan is written only with a reason, which is kept in the write&apos;s account, the backup&apos;s name and the job log.</translation>
    </message>
    <message>
        <source>The job log %1 cannot be written: %2
Nothing was written to the radio.</source>
        <translation>The job log %1 cannot be written: %2
Nothing was written to the radio.</translation>
    </message>
    <message>
        <source>The line for this write could not be added to the job log %1: %2</source>
        <translation>The line for this write could not be added to the job log %1: %2</translation>
    </message>
    <message>
        <source>What the radio to copy holds is against the licence:</source>
        <translation>What the radio to copy holds is against the licence:</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>&amp;Remarks</source>
        <translation>&amp;Remarks</translation>
    </message>
    <message>
        <source>&amp;On</source>
        <translation>&amp;On</translation>
    </message>
    <message>
        <source>O&amp;FF</source>
        <translation>O&amp;FF</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation>&amp;Password</translation>
    </message>
    <message>
        <source>&amp;Sort by receive frequency</source>
        <translation>&amp;Sort by receive frequency</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Import...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Export...</translation>
    </message>
    <message>
        <source>Export P&amp;DF...</source>
        <translation>Export P&amp;DF...</translation>
    </message>
    <message>
        <source>&amp;Compare with file...</source>
        <translation>&amp;Compare with file...</translation>
    </message>
    <message>
        <source>Compare with &amp;radio...</source>
        <translation>Compare with &amp;radio...</translation>
    </message>
    <message>
        <source>Program se&amp;veral radios...</source>
        <translation>Program se&amp;veral radios...</translation>
    </message>
    <message>
        <source>Recent &amp;files</source>
        <translation>Recent &amp;files</translation>
    </message>
    <message>
        <source>Sort by col&amp;umn</source>
        <translation>Sort by col&amp;umn</translation>
    </message>
    <message>
        <source>Radio&apos;s on/off fla&amp;g</source>
        <translation>Radio&apos;s on/off fla&amp;g</translation>
    </message>
</context>
<context>
    <name>OptionEntry</name>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>Wide</translation>
    </message>
    <message>
        <source>Narrow</source>
        <translation>Narrow</translation>
    </message>
    <message>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Channel mode</source>
        <translation>Channel mode</translation>
    </message>
    <message>
        <source>Frequency mode</source>
        <translation>Frequency mode</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>Bright</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Highlight</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Reduction</source>
        <translation>Reduction</translation>
    </message>
    <message>
        <source>QT/DQT</source>
        <translation>QT/DQT</translation>
    </message>
    <message>
        <source>QT/DQT or  Receives signaling</source>
        <translation>QT/DQT or  Receives signaling</translation>
    </message>
    <message>
        <source>QT/DQT and Receives signaling</source>
        <translation>QT/DQT and Receives signaling</translation>
    </message>
    <message>
        <source>Dual audio group %1</source>
        <translation>Dual audio group %1</translation>
    </message>
</context>
<context>
    <name>OptionLists</name>
    <message>
        <source>Channel</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Receiving frequency</source>
        <translation>Receiving frequency</translation>
    </message>
    <message>
        <source>Transmitting frequency</source>
        <translation>Transmitting frequency</translation>
    </message>
    <message>
        <source>CT/DCS Decode</source>
        <translation>CT/DCS Decode</translation>
    </message>
    <message>
        <source>CT/DCS Code</source>
        <translation>CT/DCS Code</translation>
    </message>
    <message>
        <source>Wide Narrow</source>
        <translation>Wide Narrow</translation>
    </message>
    <message>
        <source>Powe</source>
        <translation>Powe</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Scanning</translation>
    </message>
    <message>
        <source>Busy lockout</source>
        <translation>Busy lockout</translation>
    </message>
    <message>
        <source>Silent mode               </source>
        <translation>Silent mode               </translation>
    </message>
    <message>
        <source>Receives signaling</source>
        <translation>Receives signaling</translation>
    </message>
    <message>
        <source>Transmitter start signaling</source>
        <translation>Transmitter start signaling</translation>
    </message>
    <message>
        <source>Transmitter end signaling</source>
        <translation>Transmitter end signaling</translation>
    </message>
    <message>
        <source>Optional mode :</source>
        <translation>Optional mode :</translation>
    </message>
    <message>
        <source>Channel number:</source>
        <translation>Channel number:</translation>
    </message>
    <message>
        <source>Voice switch:</source>
        <translation>Voice switch:</translation>
    </message>
    <message>
        <source>Background light switch:</source>
        <translation>Background light switch:</translation>
    </message>
    <message>
        <source>Background light color:</source>
        <translation>Background light color:</translation>
    </message>
    <message>
        <source>Send timeout:</source>
        <translation>Send timeout:</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Companding switch:</source>
        <translation>
Companding switch:</translation>
    </message>
    <message>
        <source>Scrambling switch:</source>
        <translation>Scrambling switch:</translation>
    </message>
    <message>
        <source>Noise level:</source>
        <translation>Noise level:</translation>
    </message>
    <message>
        <source>Receive mode:</source>
        <translation>Receive mode:</translation>
    </message>
    <message>
        <source>Receiving sub audio:</source>
        <translation>Receiving sub audio:</translation>
    </message>
    <message>
        <source>Emission sub audio:</source>
        <translation>Emission sub audio:</translation>
    </message>
    <message>
        <source>Wide Narrow:</source>
        <translation>Wide Narrow:</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Power:</translation>
    </message>
    <message>
        <source>Busy lockout:</source>
        <translation>Busy lockout:</translation>
    </message>
    <message>
        <source>Silent mode:</source>
        <translation>Silent mode:</translation>
    </message>
    <message>
        <source>Receives signaling:</source>
        <translation>Receives signaling:</translation>
    </message>
    <message>
        <source>Transmitter start signaling:</source>
        <translation>Transmitter start signaling:</translation>
    </message>
    <message>
        <source>Transmitter end signaling:</source>
        <translation>Transmitter end signaling:</translation>
    </message>
    <message>
        <source>Difference frequency direction:</source>
        <translation>Difference frequency direction:</translation>
    </message>
    <message>
        <source>Difference frequency Frequency:</source>
        <translation>Difference frequency Frequency:</translation>
    </message>
    <message>
        <source>Step frequency:</source>
        <translation>Step frequency:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>PasswordForm</name>
    <message>
        <source>Sure</source>
        <translation>Sure</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Modify password</source>
        <translation>Modify password</translation>
    </message>
    <message>
        <source>Old password::</source>
        <translation>Old password::</translation>
    </message>
    <message>
        <source>New password

:</source>
        <translation>New password

:</translation>
    </message>
    <message>
        <source>密码错误!</source>
        <translation>密码错误! (Wrong password!)</translation>
    </message>
    <message>
        <source>不能为空</source>
        <translation>不能为空 (Cannot be empty)</translation>
    </message>
</context>
<context>
    <name>PlanCheck</name>
    <message>
        <source>The licence</source>
        <translation>The licence</translation>
    </message>
    <message>
        <source>Licence %1</source>
        <translation>Licence %1</translation>
    </message>
    <message>
        <source>%1 ended on %2; have it renewed before programming radios under it.</source>
        <translation>%1 ended on %2; have it renewed before programming radios under it.</translation>
    </message>
    <message>
        <source>%1 MHz is outside 100 to 999.99999 MHz, where the radio shows a frequency exactly; check the number.</source>
        <translation>%1 MHz is outside 100 to 999.99999 MHz, where the radio shows a frequency exactly; check the number.</translation>
    </message>
    <message>
        <source>%1 MHz is off the 5, 6.25 and 12.5 kHz channel steps; check its last digits.</source>
        <translation>%1 MHz is off the 5, 6.25 and 12.5 kHz channel steps; check its last digits.</translation>
    </message>
    <message>
        <source>The channel has no transmitting frequency, so it only receives; enter one if it should transmit.</source>
        <translation>The channel has no transmitting frequency, so it only receives; enter one if it should transmit.</translation>
    </message>
    <message>
        <source>The transmitting frequency lies %1 MHz from the receiving one, further than repeaters in this band use; check both.</source>
        <translation>The transmitting frequency lies %1 MHz from the receiving one, further than repeaters in this band use; check both.</translation>
    </message>
    <message>
        <source>%1 grants %2 kHz channels only; set the channel to Narrow.</source>
        <translation>%1 grants %2 kHz channels only; set the channel to Narrow.</translation>
    </message>
    <message>
        <source>%1 does not allow transmitting on %2 MHz; change the frequency or the licence profile.</source>
        <translation>%1 does not allow transmitting on %2 MHz; change the frequency or the licence profile.</translation>
    </message>
    <message>
        <source>%1 allows only Narrow channels on %2 MHz; set the channel to Narrow.</source>
        <translation>%1 allows only Narrow channels on %2 MHz; set the channel to Narrow.</translation>
    </message>
    <message>
        <source>%1 allows only low power on %2 MHz; set the channel to Low.</source>
        <translation>%1 allows only low power on %2 MHz; set the channel to Low.</translation>
    </message>
    <message>
        <source>%1 allows %2 MHz only as Narrow with low power; set the channel to Narrow and Low.</source>
        <translation>%1 allows %2 MHz only as Narrow with low power; set the channel to Narrow and Low.</translation>
    </message>
    <message>
        <source>%1 is empty; enter its code or choose another group.</source>
        <translation>%1 is empty; enter its code or choose another group.</translation>
    </message>
    <message>
        <source>The name is wider than %1 letters (a Chinese character takes two), more than the grid and the channel sheet show on a line; shorten it.</source>
        <translation>The name is wider than %1 letters (a Chinese character takes two), more than the grid and the channel sheet show on a line; shorten it.</translation>
    </message>
    <message>
        <source>Channel %1 has the same name; give each channel a name of its own.</source>
        <translation>Channel %1 has the same name; give each channel a name of its own.</translation>
    </message>
    <message>
        <source>The channel is the same as channel %1 in every field the radio keeps; clear one of them or change it.</source>
        <translation>The channel is the same as channel %1 in every field the radio keeps; clear one of them or change it.</translation>
    </message>
    <message>
        <source>Channel %1 receives the same frequency with decode %2, this one with %3; check that both are meant.</source>
        <translation>Channel %1 receives the same frequency with decode %2, this one with %3; check that both are meant.</translation>
    </message>
    <message>
        <source>The channel decodes %1 but sends no tone, on a frequency other channels share; set the encode tone too.</source>
        <translation>The channel decodes %1 but sends no tone, on a frequency other channels share; set the encode tone too.</translation>
    </message>
    <message>
        <source>error</source>
        <translation>error</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>warning</translation>
    </message>
    <message>
        <source>note</source>
        <translation>note</translation>
    </message>
    <message>
        <source>Not set here, though other channels set it: %1. The radio then decides what the channel does; choose an entry for each.</source>
        <translation>Not set here, though other channels set it: %1. The radio then decides what the channel does; choose an entry for each.</translation>
    </message>
</context>
<context>
    <name>PromptDialog</name>
    <message>
        <source>The port is already in use, please select again!</source>
        <translation>The port is already in use, please select again!</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>Sure</source>
        <translation>Sure</translation>
    </message>
</context>
<context>
    <name>RadioLink</name>
    <message>
        <source>The port is already in use, please select again!</source>
        <translation>The port is already in use, please select again!</translation>
    </message>
    <message>
        <source>Read frequency abnormal!</source>
        <translation>Read frequency abnormal!</translation>
    </message>
    <message>
        <source>Write frequency abnormal!</source>
        <translation>Write frequency abnormal!</translation>
    </message>
    <message>
        <source>Abnormal!</source>
        <translation>Abnormal!</translation>
    </message>
    <message>
        <source>Please select a port.</source>
        <translation>Please select a port.</translation>
    </message>
    <message>
        <source>Reading was cancelled; nothing was changed.</source>
        <translation>Reading was cancelled; nothing was changed.</translation>
    </message>
    <message>
        <source>Writing was cancelled: the radio is partly written. Please write it again.</source>
        <translation>Writing was cancelled: the radio is partly written. Please write it again.</translation>
    </message>
    <message>
        <source>All %1 blocks were written; the check was cancelled, so they were not compared.</source>
        <translation>All %1 blocks were written; the check was cancelled, so they were not compared.</translation>
    </message>
    <message>
        <source>There is no port %1. Check the name, or plug in the programming cable and choose its port again.</source>
        <translation>There is no port %1. Check the name, or plug in the programming cable and choose its port again.</translation>
    </message>
    <message>
        <source>Permission denied: this user may not open %1. Add yourself to the dialout group with &quot;sudo adduser $USER dialout&quot;, then log out and in again.</source>
        <translation>Permission denied: this user may not open %1. Add yourself to the dialout group with &quot;sudo adduser $USER dialout&quot;, then log out and in again.</translation>
    </message>
    <message>
        <source>Permission denied: this user may not open %1. Ask the administrator for access to the port.</source>
        <translation>Permission denied: this user may not open %1. Ask the administrator for access to the port.</translation>
    </message>
    <message>
        <source>%1 is in use by another program. Close that program, or choose another port.</source>
        <translation>%1 is in use by another program. Close that program, or choose another port.</translation>
    </message>
    <message>
        <source>%1 could not be opened (%2).</source>
        <translation>%1 could not be opened (%2).</translation>
    </message>
    <message>
        <source>No answer from the radio on %1. Check that the cable is plugged in at both ends and that the radio is switched on, then try again.</source>
        <translation>No answer from the radio on %1. Check that the cable is plugged in at both ends and that the radio is switched on, then try again.</translation>
    </message>
    <message>
        <source>The radio on %1 answered, but did not accept the programming command. Switch the radio off and on again, then try again.</source>
        <translation>The radio on %1 answered, but did not accept the programming command. Switch the radio off and on again, then try again.</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Nothing was changed.</translation>
    </message>
    <message>
        <source>Block %1 of %2 could not be read from %3: the radio stopped answering or its answers were garbled. Check the cable and that the radio is switched on, then read again. Nothing was changed.</source>
        <translation>Block %1 of %2 could not be read from %3: the radio stopped answering or its answers were garbled. Check the cable and that the radio is switched on, then read again. Nothing was changed.</translation>
    </message>
    <message>
        <source>Read %1 blocks from %2 in %3 s.</source>
        <translation>Read %1 blocks from %2 in %3 s.</translation>
    </message>
    <message>
        <source>%1 of %2 blocks were written: the radio is partly written. Write it again.</source>
        <translation>%1 of %2 blocks were written: the radio is partly written. Write it again.</translation>
    </message>
    <message>
        <source>the radio could not be read back to check them</source>
        <translation>the radio could not be read back to check them</translation>
    </message>
    <message>
        <source>the radio stopped answering when it was read back to check them</source>
        <translation>the radio stopped answering when it was read back to check them</translation>
    </message>
    <message>
        <source>%1 of %2 blocks differ from what was written. Write again; if they still differ, the radio does not keep what it is sent.</source>
        <translation>%1 of %2 blocks differ from what was written. Write again; if they still differ, the radio does not keep what it is sent.</translation>
    </message>
    <message>
        <source>Wrote the on/off flag %1 (0x%2) to %3 in %4 s.</source>
        <translation>Wrote the on/off flag %1 (0x%2) to %3 in %4 s.</translation>
    </message>
    <message>
        <source>%1 is in use by another program. Close that program, or choose another port. A USB cable just plugged in may be probed by ModemManager for a few seconds: wait and try again, or keep ModemManager away from the cable with a udev rule that sets ID_MM_DEVICE_IGNORE=1 (see the README).</source>
        <translation>%1 is in use by another program. Close that program, or choose another port. A USB cable just plugged in may be probed by ModemManager for a few seconds: wait and try again, or keep ModemManager away from the cable with a udev rule that sets ID_MM_DEVICE_IGNORE=1 (see the README).</translation>
    </message>
    <message>
        <source>Stopped while waiting for a radio on %1; nothing was written.</source>
        <translation>Stopped while waiting for a radio on %1; nothing was written.</translation>
    </message>
    <message>
        <source>Writing was cancelled while the radio was read; nothing was written.</source>
        <translation>Writing was cancelled while the radio was read; nothing was written.</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Nothing was written.</translation>
    </message>
    <message>
        <source>Block %1 of %2 could not be read from %3 to see what differs. Check the cable and that the radio is switched on, then write again. Nothing was written.</source>
        <translation>Block %1 of %2 could not be read from %3 to see what differs. Check the cable and that the radio is switched on, then write again. Nothing was written.</translation>
    </message>
    <message>
        <source>The radio on %1 already holds this plan: nothing was written (%2 s).</source>
        <translation>The radio on %1 already holds this plan: nothing was written (%2 s).</translation>
    </message>
    <message>
        <source>%1 changed blocks</source>
        <translation>%1 changed blocks</translation>
    </message>
    <message>
        <source>%1 blocks</source>
        <translation>%1 blocks</translation>
    </message>
    <message>
        <source>Wrote %1 to %2 in %3 s (not checked).</source>
        <translation>Wrote %1 to %2 in %3 s (not checked).</translation>
    </message>
    <message>
        <source>Wrote %1 to %2 in %3 s, checked: the radio holds what was written.</source>
        <translation>Wrote %1 to %2 in %3 s, checked: the radio holds what was written.</translation>
    </message>
    <message>
        <source>The connection to %1 was lost: the port is gone (its USB cable or adapter was unplugged, or the program serving it ended).%2 Plug the cable in again, choose its port and try again.</source>
        <translation>The connection to %1 was lost: the port is gone (its USB cable or adapter was unplugged, or the program serving it ended).%2 Plug the cable in again, choose its port and try again.</translation>
    </message>
    <message>
        <source>The connection to %1 was lost: the line was hung up (the USB cable or adapter was pulled, or the other end closed the line).%2 Check the cable and that the radio is switched on.</source>
        <translation>The connection to %1 was lost: the line was hung up (the USB cable or adapter was pulled, or the other end closed the line).%2 Check the cable and that the radio is switched on.</translation>
    </message>
    <message>
        <source>The connection to %1 was lost: the port reported an input/output error (a loose plug or a failing USB adapter).%2 Check the cable and that the radio is switched on.</source>
        <translation>The connection to %1 was lost: the port reported an input/output error (a loose plug or a failing USB adapter).%2 Check the cable and that the radio is switched on.</translation>
    </message>
    <message>
        <source>The connection to %1 was lost.%2 Check the cable and that the radio is switched on.</source>
        <translation>The connection to %1 was lost.%2 Check the cable and that the radio is switched on.</translation>
    </message>
    <message>
        <source>The connection to %1 was lost (the system said: %2).%3 Check the cable and that the radio is switched on.</source>
        <translation>The connection to %1 was lost (the system said: %2).%3 Check the cable and that the radio is switched on.</translation>
    </message>
    <message>
        <source>Block %1 of %2 could not be read from %3 to keep what it holds before writing. Check the cable and that the radio is switched on, then write again. Nothing was written.</source>
        <translation>Block %1 of %2 could not be read from %3 to keep what it holds before writing. Check the cable and that the radio is switched on, then write again. Nothing was written.</translation>
    </message>
    <message>
        <source>%1 is not a serial port (a console or a plain file, say). Choose the port of the programming cable.</source>
        <translation>%1 is not a serial port (a console or a plain file, say). Choose the port of the programming cable.</translation>
    </message>
    <message>
        <source>The radio on %1 acknowledged the first frames, then stopped answering: %2 of %3 blocks were sent and the last %4 not acknowledged, so the radio is partly written. Check the cable and that the radio is switched on, then write it again.</source>
        <translation>The radio on %1 acknowledged the first frames, then stopped answering: %2 of %3 blocks were sent and the last %4 not acknowledged, so the radio is partly written. Check the cable and that the radio is switched on, then write it again.</translation>
    </message>
    <message>
        <source>%1 of %2 frames were not acknowledged by the radio (some radios never do): write with the check after writing, or read the radio, to be sure it holds the plan.</source>
        <translation>%1 of %2 frames were not acknowledged by the radio (some radios never do): write with the check after writing, or read the radio, to be sure it holds the plan.</translation>
    </message>
    <message>
        <source>Check the cable and that the radio is switched on, then read the radio to see what it holds.</source>
        <translation>Check the cable and that the radio is switched on, then read the radio to see what it holds.</translation>
    </message>
    <message>
        <source>All %1 blocks were written, but %2, so none were compared.</source>
        <translation>All %1 blocks were written, but %2, so none were compared.</translation>
    </message>
    <message>
        <source>All %1 blocks were written, but %2, so %3 of them were not compared; the other %4 hold what was written.</source>
        <translation>All %1 blocks were written, but %2, so %3 of them were not compared; the other %4 hold what was written.</translation>
    </message>
    <message>
        <source>the read-back was garbled or missed blocks</source>
        <translation>the read-back was garbled or missed blocks</translation>
    </message>
    <message>
        <source>%1 more could not be compared: %2.</source>
        <translation>%1 more could not be compared: %2.</translation>
    </message>
    <message>
        <source>The first block was sent, but not known to be written: the radio may be partly written. Write it again.</source>
        <translation>The first block was sent, but not known to be written: the radio may be partly written. Write it again.</translation>
    </message>
</context>
<context>
    <name>RemarksForm</name>
    <message>
        <source>Sure</source>
        <translation>Sure</translation>
    </message>
    <message>
        <source>Company Name:</source>
        <translation>Company Name:</translation>
    </message>
    <message>
        <source>不能为空</source>
        <translation>不能为空 (Cannot be empty)</translation>
    </message>
</context>
<context>
    <name>SaveName</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
</context>
<context>
    <name>SerialPorts</name>
    <message>
        <source>Prolific PL2303: many cables carry a copy of this chip or an old one, and newer Prolific drivers for Windows refuse them (the Device Manager shows &quot;This device cannot start. (Code 10)&quot; or &quot;PL2303HXA PHASED OUT SINCE 2012&quot;). If so, install the older Prolific driver 3.3.2.102 and keep Windows Update from replacing it, or use a cable with a genuine chip.</source>
        <translation>Prolific PL2303: many cables carry a copy of this chip or an old one, and newer Prolific drivers for Windows refuse them (the Device Manager shows &quot;This device cannot start. (Code 10)&quot; or &quot;PL2303HXA PHASED OUT SINCE 2012&quot;). If so, install the older Prolific driver 3.3.2.102 and keep Windows Update from replacing it, or use a cable with a genuine chip.</translation>
    </message>
    <message>
        <source>FTDI adapter with product id 0000: a copy of the FTDI chip that an FTDI driver has disabled. Its product id can be set back to 6001 (with FTDI&apos;s FT_Prog, or with ft232r_prog on Linux); a cable with a genuine chip avoids the trouble.</source>
        <translation>FTDI adapter with product id 0000: a copy of the FTDI chip that an FTDI driver has disabled. Its product id can be set back to 6001 (with FTDI&apos;s FT_Prog, or with ft232r_prog on Linux); a cable with a genuine chip avoids the trouble.</translation>
    </message>
    <message>
        <source>FTDI adapter with product id 0000: a copy of the FTDI chip that an FTDI driver for Windows has disabled. Set its product id back to 6001 with ft232r_prog (&quot;ft232r_prog --old-pid 0x0000 --new-pid 0x6001&quot;), or use a cable with a genuine chip.</source>
        <translation>FTDI adapter with product id 0000: a copy of the FTDI chip that an FTDI driver for Windows has disabled. Set its product id back to 6001 with ft232r_prog (&quot;ft232r_prog --old-pid 0x0000 --new-pid 0x6001&quot;), or use a cable with a genuine chip.</translation>
    </message>
    <message>
        <source>WCH CH340: on some Linux systems the braille display service brltty takes this adapter as it is plugged in, and its port vanishes a moment later. If it does, remove brltty (&quot;sudo apt remove brltty&quot;), then plug the cable in again.</source>
        <translation>WCH CH340: on some Linux systems the braille display service brltty takes this adapter as it is plugged in, and its port vanishes a moment later. If it does, remove brltty (&quot;sudo apt remove brltty&quot;), then plug the cable in again.</translation>
    </message>
</context>
<context>
    <name>TransferDialog</name>
    <message>
        <source>Compatible timing</source>
        <translation>Compatible timing</translation>
    </message>
    <message>
        <source>Sure</source>
        <translation>Sure</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>Do you want to Read?</source>
        <translation>Do you want to Read?</translation>
    </message>
    <message>
        <source>Do you want to Write?</source>
        <translation>Do you want to Write?</translation>
    </message>
    <message>
        <source>Waits 70 ms after every frame, for a radio or cable that needs the original rhythm. Slower.</source>
        <translation>Waits 70 ms after every frame, for a radio or cable that needs the original rhythm. Slower.</translation>
    </message>
    <message>
        <source>Verify after writing</source>
        <translation>Verify after writing</translation>
    </message>
    <message>
        <source>Reads the radio back after writing and compares every block.</source>
        <translation>Reads the radio back after writing and compares every block.</translation>
    </message>
    <message>
        <source>Port: %1</source>
        <translation>Port: %1</translation>
    </message>
    <message>
        <source>Only changed blocks</source>
        <translation>Only changed blocks</translation>
    </message>
    <message>
        <source>Reads the radio first (kept as a backup), then writes and checks only the blocks that differ from it.</source>
        <translation>Reads the radio first (kept as a backup), then writes and checks only the blocks that differ from it.</translation>
    </message>
    <message>
        <source>Keep what the radio held</source>
        <translation>Keep what the radio held</translation>
    </message>
    <message>
        <source>Reads the radio before writing and keeps what it held as a backup, so that a wrong write can be undone. Untick it only where the time counts: the read takes about half as long as a checked write. &quot;Only changed blocks&quot; reads the radio anyway.</source>
        <translation>Reads the radio before writing and keeps what it held as a backup, so that a wrong write can be undone. Untick it only where the time counts: the read takes about half as long as a checked write. &quot;Only changed blocks&quot; reads the radio anyway.</translation>
    </message>
    <message>
        <source>block %1 of %2</source>
        <translation>block %1 of %2</translation>
    </message>
</context>
<context>
    <name>TransferService</name>
    <message>
        <source>What the radio held before is kept in %1.</source>
        <translation>What the radio held before is kept in %1.</translation>
    </message>
    <message>
        <source>Written against the licence check, for the reason given: &quot;%1&quot;.</source>
        <translation>Written against the licence check, for the reason given: &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>UserGuideWindow</name>
    <message>
        <source>radioprog user guide</source>
        <translation>radioprog user guide</translation>
    </message>
</context>
<context>
    <name>VirtualRadio</name>
    <message>
        <source>Virtual radio</source>
        <translation>Virtual radio</translation>
    </message>
</context>
</TS>
