<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutWindow</name>
    <message>
        <source>版本:</source>
        <translation>版本:</translation>
    </message>
    <message>
        <source>时间:%1年</source>
        <translation>时间:%1年</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>关于</translation>
    </message>
</context>
<context>
    <name>AccessController</name>
    <message>
        <source>The channel plan has changes that are not saved.
Save them before closing?</source>
        <translation>信道资料有未保存的修改。
关闭前保存吗？</translation>
    </message>
    <message>
        <source>The channel plan has changes that are not saved.
Save them first?</source>
        <translation>信道资料有未保存的修改。
先保存吗？</translation>
    </message>
    <message>
        <source>The password file %1 was missing or empty. The password is the one preset in %2 again.</source>
        <translation>密码文件 %1 不存在或为空。密码已恢复为 %2 中预设的密码。</translation>
    </message>
    <message>
        <source>The password file %1 was missing or empty. The password is the default again: %2</source>
        <translation>密码文件 %1 不存在或为空。密码已恢复为默认密码：%2</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>不保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>BandMap</name>
    <message>
        <source>No channel has a frequency to show.</source>
        <translation>没有带频率的信道可显示。</translation>
    </message>
    <message>
        <source>licensed for transmitting</source>
        <translation>执照允许发射</translation>
    </message>
    <message>
        <source>Ticks above the axis: transmitting frequency; below: receiving frequency (MHz).</source>
        <translation>轴上方的刻度：发射频率；下方：接收频率（MHz）。</translation>
    </message>
    <message>
        <source>No channel between %1 and %2 MHz.</source>
        <translation>%1 至 %2 MHz 之间没有信道。</translation>
    </message>
</context>
<context>
    <name>BandMapDialog</name>
    <message>
        <source>Band map</source>
        <translation>频段图</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>放大(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>缩小(&amp;O)</translation>
    </message>
    <message>
        <source>Show twice as much (-, or Ctrl and the wheel)</source>
        <translation>显示两倍范围（-，或 Ctrl 加滚轮）</translation>
    </message>
    <message>
        <source>&amp;Whole plan</source>
        <translation>整个方案(&amp;W)</translation>
    </message>
    <message>
        <source>Show every channel of the plan (0)</source>
        <translation>显示方案中的所有信道（0）</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Close the band map</source>
        <translation>关闭频段图</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Show half as much</source>
        <translation>显示一半范围</translation>
    </message>
    <message>
        <source>Show twice as much</source>
        <translation>显示两倍范围</translation>
    </message>
    <message>
        <source>%1 to %2 MHz</source>
        <translation>%1 至 %2 MHz</translation>
    </message>
    <message>
        <source>Show half as much, around the middle channel (+, or Ctrl and the wheel; the arrow keys move along)</source>
        <translation>以中间的信道为准显示一半范围（+，或 Ctrl 加滚轮；方向键可左右移动）</translation>
    </message>
</context>
<context>
    <name>BandMapView</name>
    <message>
        <source>Channel %1: click to select it in the grid</source>
        <translation>信道 %1：单击可在表格中选中它</translation>
    </message>
    <message>
        <source>Band map: Down and Up go from channel to channel, Enter selects it in the grid</source>
        <translation>频段图：Down 和 Up 键在信道之间移动，回车键在表格中选中该信道</translation>
    </message>
    <message>
        <source>Band map: channel %1, %2 MHz</source>
        <translation>频段图：信道 %1，%2 MHz</translation>
    </message>
</context>
<context>
    <name>ChannelEdits</name>
    <message>
        <source>Channel %1, %2: &quot;%3&quot; needs a receive or transmit frequency</source>
        <translation>信道 %1，%2：“%3”需要先填接收或发射频率</translation>
    </message>
    <message>
        <source>a typed frequency has at most %1 characters</source>
        <translation>输入的频率最多 %1 个字符</translation>
    </message>
    <message>
        <source>a name has at most %1 characters</source>
        <translation>名称最多 %1 个字符</translation>
    </message>
    <message>
        <source>not in the radio&apos;s tone list</source>
        <translation>不在对讲机的亚音列表中</translation>
    </message>
    <message>
        <source>not in this column&apos;s list</source>
        <translation>不在这一列的列表中</translation>
    </message>
    <message>
        <source>; did you mean %1?</source>
        <translation>；您是指 %1吗？</translation>
    </message>
    <message>
        <source>Channel %1, %2: &quot;%3&quot; (%4)</source>
        <translation>信道 %1，%2：“%3”（%4）</translation>
    </message>
    <message>
        <source>Line %1 of the pasted text: &quot;%2&quot; would go below channel %3</source>
        <translation>粘贴文字的第 %1 行：“%2”会落到信道 %3 之后</translation>
    </message>
    <message>
        <source>Channel %1: &quot;%2&quot; would go past the last column, %3</source>
        <translation>信道 %1：“%2”会超出最后一列（%3）</translation>
    </message>
</context>
<context>
    <name>ChannelGrid</name>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>Clear cells</source>
        <translation>清除单元格</translation>
    </message>
    <message>
        <source>Insert channel</source>
        <translation>插入信道</translation>
    </message>
    <message>
        <source>Delete channels</source>
        <translation>删除信道</translation>
    </message>
    <message>
        <source>Move channels up</source>
        <translation>信道上移</translation>
    </message>
    <message>
        <source>Move channels down</source>
        <translation>信道下移</translation>
    </message>
    <message>
        <source>Clear channels</source>
        <translation>清空信道</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Paste %1 x %2 cells</source>
        <translation>粘贴 %1 x %2 个单元格</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>……另有 %1 处</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Channel %1 is in use: inserting a channel would push it out of the table. Delete or clear channel %1 first.</source>
        <translation>信道 %1 已在使用：插入信道会把它挤出表格。请先删除或清空信道 %1。</translation>
    </message>
    <message>
        <source>Insert channel %1</source>
        <translation>插入信道 %1</translation>
    </message>
    <message>
        <source>Delete channel %1</source>
        <translation>删除信道 %1</translation>
    </message>
    <message>
        <source>Delete channels %1-%2</source>
        <translation>删除信道 %1-%2</translation>
    </message>
    <message>
        <source>Move channels %1 up</source>
        <translation>信道 %1 上移</translation>
    </message>
    <message>
        <source>Move channels %1 down</source>
        <translation>信道 %1 下移</translation>
    </message>
    <message>
        <source>1 cell</source>
        <translation>1 个单元格</translation>
    </message>
    <message>
        <source>%1 cells</source>
        <translation>%1 个单元格</translation>
    </message>
    <message>
        <source>Fill down</source>
        <translation>向下填充</translation>
    </message>
    <message>
        <source>Paste into %1</source>
        <translation>粘贴到 %1</translation>
    </message>
    <message>
        <source>Nothing was pasted: these cells do not take the pasted text.</source>
        <translation>什么也没有粘贴：这些单元格不接受粘贴的文字。</translation>
    </message>
    <message>
        <source>Nothing was filled: these cells do not take the text above them.</source>
        <translation>什么也没有填充：这些单元格不接受它们上方的文字。</translation>
    </message>
    <message>
        <source>Fill down %1</source>
        <translation>向下填充 %1</translation>
    </message>
    <message>
        <source>Set %1, %2</source>
        <translation>设置 %1，%2</translation>
    </message>
    <message>
        <source>Set cells</source>
        <translation>设置单元格</translation>
    </message>
    <message>
        <source>Nothing was set: these cells do not take the chosen entry.</source>
        <translation>什么也没有设置：这些单元格不接受所选的值。</translation>
    </message>
    <message>
        <source>Sort channels by %1</source>
        <translation>按%1排序信道</translation>
    </message>
    <message>
        <source>Sort channels %1-%2 by %3</source>
        <translation>按%3排序信道 %1-%2</translation>
    </message>
    <message>
        <source>The channel numbers are fixed: move to a cell of channel %1 to type into it.</source>
        <translation>信道号不能修改：请移到信道 %1 的某个单元格再输入。</translation>
    </message>
    <message>
        <source>Channel %1 is not in use: type its receiving or transmitting frequency first.</source>
        <translation>信道 %1 未使用：请先输入它的接收或发射频率。</translation>
    </message>
    <message>
        <source>One value goes into cells of one column, not into whole channels: select those cells, or click the first cell to paste from.</source>
        <translation>一个值只能填入同一列的单元格，不能填入整个信道：请选中这些单元格，或单击要开始粘贴的第一个单元格。</translation>
    </message>
    <message>
        <source>Nothing to fill down: select the cells to fill below the ones to copy.</source>
        <translation>没有可向下填充的内容：请在要复制的单元格下方选中要填充的单元格。</translation>
    </message>
    <message>
        <source>Cut the selected cells</source>
        <translation>剪切选中的单元格</translation>
    </message>
    <message>
        <source>Copy the selected cells</source>
        <translation>复制选中的单元格</translation>
    </message>
    <message>
        <source>Paste the copied cells, starting at the top left cell of the selection</source>
        <translation>从选区左上角的单元格起粘贴复制的单元格</translation>
    </message>
    <message>
        <source>Empty the selected cells</source>
        <translation>清空选中的单元格</translation>
    </message>
    <message>
        <source>Copy the top cell of the selection into the cells below it</source>
        <translation>把选区最上面的单元格复制到其下方的单元格</translation>
    </message>
    <message>
        <source>Insert an empty channel, moving the channels below it down by one</source>
        <translation>插入一个空信道，其下的信道依次下移一位</translation>
    </message>
    <message>
        <source>Delete the selected channels, moving the channels below them up</source>
        <translation>删除选中的信道，其下的信道依次上移</translation>
    </message>
    <message>
        <source>Move the selected channels up by one</source>
        <translation>将选中的信道上移一位</translation>
    </message>
    <message>
        <source>Move the selected channels down by one</source>
        <translation>将选中的信道下移一位</translation>
    </message>
    <message>
        <source>Empty the selected channels, leaving them in place</source>
        <translation>清空选中的信道，位置不变</translation>
    </message>
    <message>
        <source>Channel numbers</source>
        <translation>信道号</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>信道</translation>
    </message>
    <message>
        <source>The arrow keys move from cell to cell and open its box; Enter opens a list, Tab leaves the grid.</source>
        <translation>方向键在单元格之间移动并打开其输入框；回车打开列表，Tab 键离开表格。</translation>
    </message>
    <message>
        <source>Clear c&amp;hannels</source>
        <translation>清空信道(&amp;H)</translation>
    </message>
</context>
<context>
    <name>ChannelSheet</name>
    <message>
        <source>Group %1</source>
        <translation>组%1</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>文件：</translation>
    </message>
    <message>
        <source>(not saved)</source>
        <translation>（未保存）</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>日期：</translation>
    </message>
    <message>
        <source>Channels (%1 in use)</source>
        <translation>信道（使用中 %1 个）</translation>
    </message>
    <message>
        <source>No channel is in use.</source>
        <translation>没有使用中的信道。</translation>
    </message>
    <message>
        <source>Function options</source>
        <translation>功能选项</translation>
    </message>
    <message>
        <source>Frequency mode</source>
        <translation>频率模式</translation>
    </message>
    <message>
        <source>Dual audio groups</source>
        <translation>双音组</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>第 %1 页，共 %2 页</translation>
    </message>
    <message>
        <source>The PDF could not be made.</source>
        <translation>无法生成 PDF。</translation>
    </message>
    <message>
        <source>Customer:</source>
        <translation>客户：</translation>
    </message>
    <message>
        <source>Licence:</source>
        <translation>执照：</translation>
    </message>
    <message>
        <source>Valid until:</source>
        <translation>有效期至：</translation>
    </message>
    <message>
        <source>Band map</source>
        <translation>频段图</translation>
    </message>
</context>
<context>
    <name>ChannelTableModel</name>
    <message>
        <source>Channel %1, %2, %3</source>
        <translation>信道 %1，%2，%3</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>信道 %1</translation>
    </message>
    <message>
        <source>Channel %1, %2</source>
        <translation>信道 %1，%2</translation>
    </message>
</context>
<context>
    <name>ChoiceBox</name>
    <message>
        <source>the cell stays empty</source>
        <translation>单元格保持为空</translation>
    </message>
    <message>
        <source>the cell keeps %1</source>
        <translation>单元格保留 %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the list of %2 (%3), so %4.</source>
        <translation>“%1”不在%2的列表中（%3），因此%4。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was typed but not chosen (Enter chooses it), so %2.</source>
        <translation>已输入“%1”但未选定（按回车键选定），因此%2。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the list of %2 (%3): Enter leaves the cell as it was.</source>
        <translation>“%1”不在%2的列表中（%3）：按回车键将保留单元格原值。</translation>
    </message>
    <message>
        <source>; did you mean %1?</source>
        <translation>；您是指 %1吗？</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>Channels</source>
        <translation>信道</translation>
    </message>
    <message>
        <source>(no channel in use)</source>
        <translation>（没有使用中的信道）</translation>
    </message>
    <message>
        <source>Function options</source>
        <translation>功能选项</translation>
    </message>
    <message>
        <source>Frequency mode</source>
        <translation>频率模式</translation>
    </message>
    <message>
        <source>Dual audio groups</source>
        <translation>双音组</translation>
    </message>
    <message>
        <source>group%1: %2</source>
        <translation>组%1：%2</translation>
    </message>
    <message>
        <source>Prints the channels in use of a .dat, .json or .csv file as a table, then the
function options, the frequency mode and the dual audio groups.
A .dat file with missing or damaged records is refused unless --partial is
given, as with convert.</source>
        <translation>以表格列出 .dat、.json 或 .csv 文件中使用的信道，然后列出功能选项、频率模式和双音组。
缺少记录或记录损坏的 .dat 文件会被拒绝，除非给出 --partial，与 convert 相同。</translation>
    </message>
    <message>
        <source>Lists the serial ports this machine reports, one a line.</source>
        <translation>列出本机报告的串口，每行一个。</translation>
    </message>
    <message>
        <source>Reads the radio on PORT into OUT (.dat or .json). OUT is written only when every
block arrived whole; the image is also kept in the backups folder.
--pacing fixed waits 70 ms after every frame, as the radio&apos;s original software
did; --delay-ms adds a pause between frames for slow cables.</source>
        <translation>从 PORT 上的对讲机读频到 OUT（.dat 或 .json）。只有每个数据块都完整收到时才写入 OUT；
数据同时保存在备份文件夹中。
--pacing fixed 在每帧之后等待 70 毫秒，与对讲机原来的软件一样；--delay-ms 为较慢的
写频线在帧之间增加停顿。</translation>
    </message>
    <message>
        <source>Writes the radio&apos;s on/off flag byte: &apos;on&apos; writes 0x00, &apos;off&apos; writes 0x01.</source>
        <translation>写入对讲机的开/关标志字节：&apos;on&apos; 写入 0x00，&apos;off&apos; 写入 0x01。</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>用法：%1</translation>
    </message>
    <message>
        <source>Verbs:</source>
        <translation>命令：</translation>
    </message>
    <message>
        <source>Run &apos;%1 VERB --help&apos; for the details of a verb.
Exit status: 0 success, 1 the radio link failed, 2 usage error, 3 a file that is refused,
unreadable, invalid or incomplete, or an output that cannot be written.</source>
        <translation>运行 &apos;%1 VERB --help&apos; 查看某个命令的详细说明。
退出状态：0 成功，1 与对讲机的连接失败，2 用法错误，3 文件被拒绝、无法读取、无效或
不完整，或者无法写入输出。</translation>
    </message>
    <message>
        <source>unknown file type; use a .dat, .json or .csv file</source>
        <translation>未知的文件类型；请使用 .dat、.json 或 .csv 文件</translation>
    </message>
    <message>
        <source>nothing was done; %1 takes such a file anyway</source>
        <translation>什么也没有做；%1 可以仍然接受这样的文件</translation>
    </message>
    <message>
        <source>unknown verb &apos;%1&apos;</source>
        <translation>未知的命令 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 需要一个值</translation>
    </message>
    <message>
        <source>--pacing takes &apos;fixed&apos; or &apos;adaptive&apos;</source>
        <translation>--pacing 的值为 &apos;fixed&apos; 或 &apos;adaptive&apos;</translation>
    </message>
    <message>
        <source>--delay-ms takes a number of milliseconds from 0 to 10000</source>
        <translation>--delay-ms 的值为 0 到 10000 之间的毫秒数</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>未知的选项 %1</translation>
    </message>
    <message>
        <source>--port PORT is required (see &apos;radioprog-cli ports&apos;)</source>
        <translation>必须给出 --port PORT（见 &apos;radioprog-cli ports&apos;）</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>正在读频</translation>
    </message>
    <message>
        <source>Writing and checking</source>
        <translation>正在写频并检查</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>正在写频</translation>
    </message>
    <message>
        <source>Channel sheet</source>
        <translation>信道表</translation>
    </message>
    <message>
        <source>--title needs a text</source>
        <translation>--title 需要一段文字</translation>
    </message>
    <message>
        <source>unknown sheet type; use a .pdf or .html file</source>
        <translation>未知的信道表类型；请使用 .pdf 或 .html 文件</translation>
    </message>
    <message>
        <source>the PDF cannot be made without fonts</source>
        <translation>没有字体，无法生成 PDF</translation>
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
        <translation>在 .dat 数据文件、JSON 文档和 CSV 信道表之间转换，格式由扩展名（.dat、.json、.csv）决定。
.dat 文件按刚启动的 radioprog 打开它的方式，解码到启动时的资料上。只有完整的文件才会
替换 OUT，而且 OUT 必须是普通文件或新文件名。
缺少记录或记录损坏的 .dat 文件会被拒绝（退出状态 3），并说明缺少什么；--partial 仍然
转换它，缺少的部分保留启动时的值。
.csv 文件填入各行指定的信道。若有对讲机无法保存的行，则什么也不转换（退出状态 3），
并列出所有这样的行；--skip-invalid 转换可以保存的行并列出其余的行。--renumber 按文件
中的顺序从信道 1 开始排列各行，不管其 Location。
.csv 文件中有而对讲机不保存的内容，会在标准错误输出中说明。
信道名称只保存在 .json 和 .csv 文件中；写 .dat 文件时不带名称，并在标准错误输出中说明。</translation>
    </message>
    <message>
        <source>--port %1 is given twice</source>
        <translation>--port %1 给出了两次</translation>
    </message>
    <message>
        <source>%1 is for write only</source>
        <translation>%1 只能用于 write</translation>
    </message>
    <message>
        <source>more than one --port</source>
        <translation>多个 --port</translation>
    </message>
    <message>
        <source>waiting for a radio (Ctrl+C to stop)</source>
        <translation>正在等待对讲机（按 Ctrl+C 停止）</translation>
    </message>
    <message>
        <source>The line for this radio could not be added to %1: %2</source>
        <translation>无法把这台对讲机的记录行添加到 %1：%2</translation>
    </message>
    <message>
        <source>radio %1 (%2 in all): </source>
        <translation>第 %1 台（共 %2 台）：</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Checked</source>
        <translation>已检查</translation>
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
        <translation>比较两份资料，每份是 .dat、.json 或 .csv 文件，或者 PORT 上的对讲机（只读取，不向它写入），
每个不同的值打印一行，名称与 JSON 文档中的相同：
  channel 5 rx: 438.50000 -&gt; 439.00000
  function_options.voice: ON -&gt; OFF
  dtmf_groups[3]: 123 -&gt; 124   （第四组；列表从 0 开始计数）
信道名称只有在两边都是 .json 或 .csv 文件时才比较；设置只有在两边都不是 .csv 文件时才比较（信道表没有设置）。
退出状态：0 相同，1 不同，2 用法错误，3 文件被拒绝或无法读取，4 无法读取对讲机。</translation>
    </message>
    <message>
        <source>--port %1 is given twice: it is the same device as %2</source>
        <translation>--port %1 给出了两次：它与 %2 是同一个设备</translation>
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
        <translation>在方案（.dat、.json 或 .csv）写入对讲机之前检查它，每行列出一条结果：信道和列、
错误、警告或提示，以及应如何处理。
错误是违反执照资料的：执照不允许的发射频率、带宽或功率，或执照已到期。
警告：对讲机无法准确显示的频率（100 至 999.99999 MHz 之外）或不在信道步进上的频率、
异常的差频、重复的信道或名称、在共用频率上只解码不编码的亚音、空的 DTMF 组。
提示：只收不发的信道等。
--licence FILE 按该配置检查（.json 配置文件或 JSON 方案中的配置）；不给出时使用
JSON 方案自带的配置。--json 以 JSON 输出结果。方案本身绝不会被修改。
退出状态：0 无错误和警告，4 仅有警告，5 有错误，2 用法错误，3 文件被拒绝或无法读取。</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>执照</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>信道 %1</translation>
    </message>
    <message>
        <source>Channel %1, %2</source>
        <translation>信道 %1，%2</translation>
    </message>
    <message>
        <source>--override needs the reason, in words</source>
        <translation>--override 需要用文字给出理由</translation>
    </message>
    <message>
        <source>the plan is within its licence; --override is not needed</source>
        <translation>方案符合其执照；不需要 --override</translation>
    </message>
    <message>
        <source>the plan is against its licence; nothing was written. To write it anyway, give the reason with --override &quot;REASON&quot;.</source>
        <translation>方案违反其执照；没有写入任何内容。如仍要写入，请用 --override &quot;理由&quot; 给出理由。</translation>
    </message>
    <message>
        <source>Makes the channel sheet of IN (.dat, .json or .csv): the title, the file name and
the date, the channels in use, then the function options, the frequency mode
and the dual audio groups. A .pdf is laid out landscape on the locale&apos;s paper
(A4, or Letter where that is used); a .html file is one page that needs nothing
beside it. --title sets the title (&quot;Channel sheet&quot; without it).
The customer, licence number and end date are printed from the licence profile
(--licence FILE, else a JSON plan&apos;s own).</source>
        <translation>生成 IN（.dat、.json 或 .csv）的信道表：标题、文件名和日期，使用中的信道，然后是功能选项、
频率模式和双音组。.pdf 按本地区的纸张（A4，或者在使用 Letter 的地方用 Letter）横向排版；
.html 文件是一个不需要其他文件的网页。--title 设置标题（不给出时为“信道表”）。
客户、执照号和有效期取自执照资料（--licence FILE，否则用 JSON 方案自带的配置）。</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>警告：%1</translation>
    </message>
    <message>
        <source>--from-port %1 is also given as --port: the master radio is only read, never written</source>
        <translation>--from-port %1 也作为 --port 给出：母机只读取，绝不写入</translation>
    </message>
    <message>
        <source>Reading the master radio</source>
        <translation>正在读取母机</translation>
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
        <translation>把 IN（.dat 或 .json）写频到 PORT 上的对讲机，然后读回对讲机并比较（--no-verify 跳过
比较）。数据保存在备份文件夹中。
写频前先读取对讲机，把它原有的数据也保存在那里，以便撤销错误的写频；最后一行说明保存位置。
--no-backup-read 跳过这次读取，约省下整个写频三分之一的时间。
缺少记录或记录损坏的 .dat 文件会被拒绝，除非给出 --partial。
多个 --port：每个端口上的对讲机同时写频，然后列出结果表；有任何一台失败时退出状态为 1。
--changed-only 先读取对讲机（保存为备份），只写入并检查不同的数据块。--repeat 在每个
端口上一台接一台地写频，直到按 Ctrl+C：拔下一台对讲机，再插上下一台。
--log FILE 把写频记录保存在那里：一个带标题行的 CSV 文件，每台对讲机一行（时间、作业、
操作员、客户、执照、方案、写入数据的 SHA-256、端口、适配器、对讲机原有数据的 SHA-256
及其备份、结果、是否检查、秒数、越过检查的理由、版本）。记录只会追加。--operator NAME
说明由谁写频。无法写入的记录会在接触任何对讲机之前停止作业（退出状态 3）；有一行未能
写入而每台对讲机都成功时，退出状态也为 3。
写频前先按执照资料检查方案（--licence FILE，否则用 JSON 方案自带的配置）：有执照错误
的方案会被拒绝（退出状态 5），除非用 --override 给出理由，理由随后写入最后一行、记录和
备份的文件名。
--from-port MASTER 从一台对讲机取得方案：读取 MASTER 上的对讲机（并保存为备份），绝不写入它，
再把它的内容逐字节写入 --port 各端口上的对讲机。</translation>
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
        <translation>生成 LOG（radioprog 或 write --log 保存的写频记录）的写频报告：先是标题，然后按时间顺序
每个写频任务一节：客户、执照号、方案（文件名，或复制来源的对讲机）及其 SHA-256、操作员、
越过检查的理由、radioprog 版本和成功的对讲机台数；然后每台对讲机一行：时间（UTC，与记录
相同）、端口、适配器、结果、是否检查、秒数，以及写入数据和对讲机原有数据的 SHA-256。
.pdf 按本地区的纸张横向排版；.html 文件是一个不需要其他文件的网页。
--title 设置标题（不给出时为“写频报告”）。--since DATE（yyyy-MM-dd）只保留在当天（UTC）
或之后写频的对讲机；--customer NAME 只保留该客户的写频任务（完整名称，不分大小写）。
LOG 中不是写频记录的行会被略去，每行在标准错误输出上给出一条警告。
退出状态：0 已写入，2 用法错误，3 无法读取 LOG 或它不是写频记录，或无法写入 OUT，4 LOG 中
没有通过筛选的写频任务（此时不写入任何文件）。</translation>
    </message>
    <message>
        <source>Job report</source>
        <translation>写频报告</translation>
    </message>
    <message>
        <source>--since takes a date as yyyy-MM-dd (2026-12-01), not %1</source>
        <translation>--since 需要 yyyy-MM-dd 格式的日期（如 2026-12-01），而不是 %1</translation>
    </message>
    <message>
        <source>unknown report type; use a .pdf or .html file</source>
        <translation>未知的报告类型；请使用 .pdf 或 .html 文件</translation>
    </message>
    <message>
        <source>this is the log itself; the report goes to another file</source>
        <translation>这就是写频记录本身；报告须写入另一个文件</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>警告：%1</translation>
    </message>
    <message>
        <source>the log holds no job; no report was written</source>
        <translation>写频记录中没有写频任务；未写入报告</translation>
    </message>
    <message>
        <source>no job matches %1; no report was written</source>
        <translation>没有符合 %1 的写频任务；未写入报告</translation>
    </message>
</context>
<context>
    <name>CloseDialog</name>
    <message>
        <source>Sure</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Do you want to close ?</source>
        <translation>确定要关闭吗？</translation>
    </message>
</context>
<context>
    <name>DocumentStore</name>
    <message>
        <source>Edit channel %1, %2</source>
        <translation>编辑信道 %1，%2</translation>
    </message>
    <message>
        <source>Enter channel %1, %2 (with defaults)</source>
        <translation>输入信道 %1，%2（带默认值）</translation>
    </message>
    <message>
        <source>Set %1</source>
        <translation>设置 %1</translation>
    </message>
    <message>
        <source>Edit dual audio groups</source>
        <translation>编辑双音组</translation>
    </message>
</context>
<context>
    <name>DtmfGroupDialog</name>
    <message>
        <source>please input 0~9 ,A,B,C,D,*,#</source>
        <translation>请输入 0~9、A、B、C、D、*、#</translation>
    </message>
    <message>
        <source>Dual audio group</source>
        <translation>双音组</translation>
    </message>
    <message>
        <source>Sure</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>group%1:</source>
        <translation>组%1：</translation>
    </message>
</context>
<context>
    <name>DtmfGroupPage</name>
    <message>
        <source>Dual audio group</source>
        <translation>双音组</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>它是一个文件夹</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>它是一个设备，不是普通文件</translation>
    </message>
    <message>
        <source>it is a pipe (FIFO), not a regular file</source>
        <translation>它是一个管道（FIFO），不是普通文件</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>它是一个套接字，不是普通文件</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>it is too large (%1 bytes) to be such a file</source>
        <translation>它太大（%1 字节），不可能是这种文件</translation>
    </message>
    <message>
        <source>it is too large to be such a file</source>
        <translation>它太大，不可能是这种文件</translation>
    </message>
    <message>
        <source>The backup of this image could not be kept: %1</source>
        <translation>无法保存这份数据的备份：%1</translation>
    </message>
    <message>
        <source>Line %1: a quoted field is not closed.</source>
        <translation>第 %1 行：引号中的字段没有结束。</translation>
    </message>
    <message>
        <source>%1 %2 is not a whole number of 10 Hz.</source>
        <translation>%1 %2 不是 10 Hz 的整数倍。</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a frequency in MHz.</source>
        <translation>%1“%2”不是以 MHz 为单位的频率。</translation>
    </message>
    <message>
        <source>%1 %2 is out of range.</source>
        <translation>%1 %2 超出范围。</translation>
    </message>
    <message>
        <source>tone %1 is not in the radio&apos;s tone list.</source>
        <translation>亚音 %1 不在对讲机的亚音列表中。</translation>
    </message>
    <message>
        <source>DCS polarity &quot;%1&quot; is not N or R.</source>
        <translation>DCS 极性“%1”不是 N 或 R。</translation>
    </message>
    <message>
        <source>DCS code %1 is not in the radio&apos;s code list.</source>
        <translation>DCS 码 %1 不在对讲机的代码列表中。</translation>
    </message>
    <message>
        <source>transmit frequency</source>
        <translation>发射频率</translation>
    </message>
    <message>
        <source>offset %1 is not a whole number of 10 Hz.</source>
        <translation>频差 %1 不是 10 Hz 的整数倍。</translation>
    </message>
    <message>
        <source>offset &quot;%1&quot; is not a number.</source>
        <translation>频差“%1”不是数字。</translation>
    </message>
    <message>
        <source>offset %1 is larger than the frequency.</source>
        <translation>频差 %1 大于频率。</translation>
    </message>
    <message>
        <source>the transmit frequency is out of range.</source>
        <translation>发射频率超出范围。</translation>
    </message>
    <message>
        <source>Duplex &quot;%1&quot; is not one of +, -, split, off or empty.</source>
        <translation>Duplex“%1”不是 +、-、split、off 或空。</translation>
    </message>
    <message>
        <source>DtcsPolarity &quot;%1&quot; is not two letters N or R.</source>
        <translation>DtcsPolarity“%1”不是两个字母 N 或 R。</translation>
    </message>
    <message>
        <source>CrossMode side &quot;%1&quot; is not Tone or DTCS.</source>
        <translation>CrossMode 的一侧“%1”不是 Tone 或 DTCS。</translation>
    </message>
    <message>
        <source>CrossMode &quot;%1&quot; is not one the radio can use.</source>
        <translation>CrossMode“%1”是对讲机不能使用的。</translation>
    </message>
    <message>
        <source>Tone %1 (reverse squelch) is not something the radio can do.</source>
        <translation>Tone %1（反向静噪）是对讲机做不到的。</translation>
    </message>
    <message>
        <source>Tone &quot;%1&quot; is not one of Tone, TSQL, DTCS, Cross or empty.</source>
        <translation>Tone“%1”不是 Tone、TSQL、DTCS、Cross 或空。</translation>
    </message>
    <message>
        <source>mode %1 is not FM or NFM.</source>
        <translation>模式 %1 不是 FM 或 NFM。</translation>
    </message>
    <message>
        <source>Line %1: Skip P (priority scan) is kept as scanning ON.</source>
        <translation>第 %1 行：Skip P（优先扫描）保存为扫描“开”。</translation>
    </message>
    <message>
        <source>Skip &quot;%1&quot; is not S, P or empty.</source>
        <translation>Skip“%1”不是 S、P 或空。</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a value the editor can hold.</source>
        <translation>%1“%2”不是编辑器可以保存的值。</translation>
    </message>
    <message>
        <source>The file has no header line.</source>
        <translation>文件没有标题行。</translation>
    </message>
    <message>
        <source>Line %1: the header must name the columns Location and Frequency.</source>
        <translation>第 %1 行：标题行必须包含 Location 和 Frequency 两列。</translation>
    </message>
    <message>
        <source>TStep is not kept: the radio&apos;s channels have no tuning step.</source>
        <translation>不保存 TStep：对讲机的信道没有步进。</translation>
    </message>
    <message>
        <source>there is no channel left past %1.</source>
        <translation>%1 之后没有剩余的信道。</translation>
    </message>
    <message>
        <source>Location &quot;%1&quot; is not a channel from 1 to %2.</source>
        <translation>Location“%1”不是 1 到 %2 之间的信道。</translation>
    </message>
    <message>
        <source>channel %1 is already given on line %2.</source>
        <translation>信道 %1 已在第 %2 行给出。</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>Comment is not kept: the radio has no place for it.</source>
        <translation>不保存 Comment：对讲机没有地方保存它。</translation>
    </message>
    <message>
        <source>Nothing was imported: the radio cannot hold these rows.
</source>
        <translation>什么也没有导入：对讲机无法保存这些行。
</translation>
    </message>
    <message>
        <source>文件内容出错!</source>
        <translation>文件内容出错!</translation>
    </message>
    <message>
        <source> and </source>
        <translation>和</translation>
    </message>
    <message>
        <source>channel </source>
        <translation>信道 </translation>
    </message>
    <message>
        <source>channels </source>
        <translation>信道 </translation>
    </message>
    <message>
        <source>the function options</source>
        <translation>功能选项</translation>
    </message>
    <message>
        <source>the frequency mode</source>
        <translation>频率模式</translation>
    </message>
    <message>
        <source>the frequency mode apart from its offset and step</source>
        <translation>频率模式（频差和步进除外）</translation>
    </message>
    <message>
        <source>the frequency mode&apos;s offset and step</source>
        <translation>频率模式的频差和步进</translation>
    </message>
    <message>
        <source>the DTMF groups</source>
        <translation>双音组</translation>
    </message>
    <message>
        <source>DTMF groups </source>
        <translation>双音组 </translation>
    </message>
    <message>
        <source>The file holds %1 of %2 records</source>
        <translation>文件包含 %2 条记录中的 %1 条</translation>
    </message>
    <message>
        <source>, 1 of them damaged</source>
        <translation>，其中 1 条已损坏</translation>
    </message>
    <message>
        <source>, %1 of them damaged</source>
        <translation>，其中 %1 条已损坏</translation>
    </message>
    <message>
        <source>%1: the value must be a text in quotes.</source>
        <translation>%1：值必须是加引号的文字。</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a value the editor can hold.</source>
        <translation>%1：“%2”不是编辑器可以保存的值。</translation>
    </message>
    <message>
        <source>%1: unknown key &quot;%2&quot;.</source>
        <translation>%1：未知的键“%2”。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be an object.</source>
        <translation>“%1”必须是一个对象。</translation>
    </message>
    <message>
        <source>&quot;channels&quot; must be a list of channels.</source>
        <translation>“channels”必须是信道的列表。</translation>
    </message>
    <message>
        <source>Channel entry %1</source>
        <translation>信道条目 %1</translation>
    </message>
    <message>
        <source>%1 must be an object.</source>
        <translation>%1 必须是一个对象。</translation>
    </message>
    <message>
        <source>%1: &quot;channel&quot; must be a channel number from 1 to %2.</source>
        <translation>%1：“channel”必须是 1 到 %2 之间的信道号。</translation>
    </message>
    <message>
        <source>Channel %1 is listed twice.</source>
        <translation>信道 %1 列出了两次。</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>信道 %1</translation>
    </message>
    <message>
        <source>&quot;dtmf_groups&quot; must be a list of at most %1 codes.</source>
        <translation>“dtmf_groups”必须是最多 %1 个代码的列表。</translation>
    </message>
    <message>
        <source>Dual audio group %1</source>
        <translation>双音组 %1</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a dual-tone code (at most 7 of 0-9, A, B, C, D, * and #).</source>
        <translation>%1：“%2”不是双音码（最多 7 个 0-9、A、B、C、D、* 和 #）。</translation>
    </message>
    <message>
        <source>Not a JSON document: %1 at character %2.</source>
        <translation>不是 JSON 文档：第 %2 个字符处%1。</translation>
    </message>
    <message>
        <source>Not a radioprog document: the top level must be an object.</source>
        <translation>不是 radioprog 文档：顶层必须是一个对象。</translation>
    </message>
    <message>
        <source>Not a radioprog document: &quot;format&quot; must be &quot;%1&quot;.</source>
        <translation>不是 radioprog 文档：“format”必须是“%1”。</translation>
    </message>
    <message>
        <source>This document has version %1; this radioprog reads version %2.</source>
        <translation>此文档的版本为 %1；本 radioprog 读取版本 %2。</translation>
    </message>
    <message>
        <source>Function options</source>
        <translation>功能选项</translation>
    </message>
    <message>
        <source>Frequency mode</source>
        <translation>频率模式</translation>
    </message>
    <message>
        <source>; %1 were left as they were.</source>
        <translation>；%1保持原样。</translation>
    </message>
    <message>
        <source>; %1 was left as it was.</source>
        <translation>；%1保持原样。</translation>
    </message>
    <message>
        <source>Line %1: the name &quot;%2&quot; is kept as &quot;%3&quot; (at most %4 characters, no tabs or line breaks).</source>
        <translation>第 %1 行：名称“%2”保存为“%3”（最多 %4 个字符，不能有制表符或换行）。</translation>
    </message>
    <message>
        <source>The channel names are not saved in a .dat file: names are kept only in JSON documents (.json).</source>
        <translation>.dat 文件不保存信道名称：名称只保存在 JSON 文档（.json）中。</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a channel name (at most %3 characters, no tabs or line breaks).</source>
        <translation>%1：“%2”不是信道名称（最多 %3 个字符，不能有制表符或换行）。</translation>
    </message>
    <message>
        <source>Left out of the CSV file, since a row needs a receive frequency: channels without one (%1).</source>
        <translation>CSV 文件的每一行都需要接收频率，以下没有接收频率的信道未写入：%1。</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>接收频率</translation>
    </message>
    <message>
        <source>Left out of the CSV file, since their receive frequency is not a number of MHz up to %1: channels %2.</source>
        <translation>未写入 CSV 文件，因为接收频率不是不超过 %1 的 MHz 数：信道 %2。</translation>
    </message>
    <message>
        <source>Written as receive only (Duplex off), since their transmit frequency is not a number of MHz up to %1: channels %2.</source>
        <translation>按只接收写入（Duplex 为 off），因为发射频率不是不超过 %1 的 MHz 数：信道 %2。</translation>
    </message>
    <message>
        <source>%1 needs a value in %2.</source>
        <translation>%1 需要 %2 中有值。</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: %3.</source>
        <translation>%1“%2”有误：%3。</translation>
    </message>
    <message>
        <source>Line %1: Tone Cross without a CrossMode column is read as Tone-&gt;Tone (transmit %2, receive %3); check that channel.</source>
        <translation>第 %1 行：没有 CrossMode 列的 Tone Cross 按 Tone-&gt;Tone 读入（发射 %2，接收 %3）；请检查该信道。</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not UTF-8 text; save the file as UTF-8 (in a spreadsheet: CSV UTF-8) and import it again.</source>
        <translation>%1“%2”不是 UTF-8 文本；请将文件另存为 UTF-8（电子表格中选“CSV UTF-8”）后再导入。</translation>
    </message>
    <message>
        <source>offset</source>
        <translation>频差</translation>
    </message>
    <message>
        <source>Power &quot;%1&quot; is not High, Low or a number of watts.</source>
        <translation>Power“%1”不是 High、Low 或瓦数。</translation>
    </message>
    <message>
        <source> Did you mean %1?</source>
        <translation>您是指 %1吗？</translation>
    </message>
    <message>
        <source>Skipped as comments (starting with #): line %1.</source>
        <translation>作为注释（以 # 开头）跳过：第 %1 行。</translation>
    </message>
    <message>
        <source>Skipped as rows of empty cells: line %1.</source>
        <translation>作为全是空单元格的行跳过：第 %1 行。</translation>
    </message>
    <message>
        <source>The file has no channel rows.</source>
        <translation>文件中没有信道行。</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a frequency: %3.</source>
        <translation>%1：“%2”不是频率：%3。</translation>
    </message>
    <message>
        <source>%1 is a link to %2, so the backups are kept in %3. If you did not make that link, remove it.</source>
        <translation>%1 是指向 %2 的链接，因此备份保存在 %3。如果这个链接不是您建立的，请删除它。</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which does not exist</source>
        <translation>%1 是指向 %2 的链接，但该目标不存在</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 是文件，不是文件夹</translation>
    </message>
    <message>
        <source>it could not be made</source>
        <translation>无法创建</translation>
    </message>
    <message>
        <source>The backup of this image could not be kept: the folder %1 could not be made (%2).</source>
        <translation>无法保存这份数据的备份：无法创建文件夹 %1（%2）。</translation>
    </message>
    <message>
        <source>it is a link to %1, which does not exist</source>
        <translation>它是指向 %1 的链接，但该目标不存在</translation>
    </message>
    <message>
        <source>a file of that name is in the way</source>
        <translation>已有同名文件占用了这个名称</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> 及另外 %1</translation>
    </message>
    <message>
        <source>... and 1 more row the radio cannot hold.</source>
        <translation>……另有 1 行电台无法容纳。</translation>
    </message>
    <message>
        <source>... and %1 more rows the radio cannot hold.</source>
        <translation>……另有 %1 行电台无法容纳。</translation>
    </message>
    <message>
        <source>Line %1: the header names the column %2 twice; name each column once.</source>
        <translation>第 %1 行：标题行两次出现列 %2；每一列只能出现一次。</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>第 %1 行</translation>
    </message>
    <message>
        <source>%1: %2 (line %3) is half of a character, not text: a surrogate escape needs its partner.</source>
        <translation>%1：%2（第 %3 行）只是半个字符，不是文本：代理项转义需要与其配对的另一半。</translation>
    </message>
    <message>
        <source>%1: the key &quot;%2&quot; is given twice (line %3); give each key once.</source>
        <translation>%1：键 &quot;%2&quot; 出现了两次（第 %3 行）；每个键只能出现一次。</translation>
    </message>
    <message>
        <source>%1: unknown key &quot;%2&quot;; the keys are %3.</source>
        <translation>%1：未知的键“%2”；可用的键为 %3。</translation>
    </message>
    <message>
        <source>%1, &quot;%2&quot;: the value must be a text in quotes.</source>
        <translation>%1，“%2”：值必须是带引号的文本。</translation>
    </message>
    <message>
        <source>%1: the frequency must be a text such as &quot;446.00625&quot;.</source>
        <translation>%1：频率必须是如“446.00625”这样的文本。</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a frequency in MHz.</source>
        <translation>%1：“%2”不是以 MHz 为单位的频率。</translation>
    </message>
    <message>
        <source>%1, &quot;%2&quot;: &quot;%3&quot; is none of %4.</source>
        <translation>%1，“%2”：“%3”不是 %4 中的任何一项。</translation>
    </message>
    <message>
        <source>Transmit range %1</source>
        <translation>发射范围 %1</translation>
    </message>
    <message>
        <source>%1 has no &quot;from&quot; frequency.</source>
        <translation>%1 缺少“from”频率。</translation>
    </message>
    <message>
        <source>%1 ends below where it starts; &quot;to&quot; must not be lower than &quot;from&quot;.</source>
        <translation>%1 的结束低于开始；“to”不得低于“from”。</translation>
    </message>
    <message>
        <source>Licence, &quot;spacing&quot;</source>
        <translation>执照，“spacing”</translation>
    </message>
    <message>
        <source>%1: the channel spacing must be given in kHz, such as &quot;12.5&quot;.</source>
        <translation>%1：信道间隔必须以 kHz 给出，例如“12.5”。</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>执照</translation>
    </message>
    <message>
        <source>%1, &quot;expires&quot;: &quot;%2&quot; is not a date such as &quot;2027-06-30&quot;.</source>
        <translation>%1，“expires”：“%2”不是如“2027-06-30”这样的日期。</translation>
    </message>
    <message>
        <source>%1: &quot;transmit&quot; must be a list of frequency ranges.</source>
        <translation>%1：“transmit”必须是频率范围的列表。</translation>
    </message>
    <message>
        <source>Not a licence profile: the top level must be an object.</source>
        <translation>不是执照资料：顶层必须是对象。</translation>
    </message>
    <message>
        <source>This plan carries no licence profile.</source>
        <translation>此方案不含执照资料。</translation>
    </message>
    <message>
        <source>&quot;licence&quot; must be an object: the plan&apos;s licence profile.</source>
        <translation>“licence”必须是对象：即方案的执照资料。</translation>
    </message>
    <message>
        <source>The licence profile is not saved in a .dat file: it is kept only in JSON documents (.json).</source>
        <translation>执照资料不会保存在 .dat 文件中：只有 JSON 文档（.json）才能保存它。</translation>
    </message>
</context>
<context>
    <name>FleetDialog</name>
    <message>
        <source>One radio after another</source>
        <translation>一台接一台</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Program several radios</source>
        <translation>批量写频</translation>
    </message>
    <message>
        <source>After each radio, waits for the next one on the same port and programs it, until Stop. Unplug a radio that is done and plug in the next.</source>
        <translation>每写完一台，就在同一端口上等待下一台并为它写频，直到按“停止”。拔下写好的对讲机，再插上下一台。</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Radios</source>
        <translation>台数</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Log file</source>
        <translation>记录文件</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>Tick the ports to program:</source>
        <translation>勾选要写频的端口：</translation>
    </message>
    <message>
        <source>Please tick at least one port.</source>
        <translation>请至少勾选一个端口。</translation>
    </message>
    <message>
        <source>%1 could not be had: %2</source>
        <translation>无法使用 %1：%2</translation>
    </message>
    <message>
        <source>The log file %1 cannot be written: %2</source>
        <translation>无法写入记录文件 %1：%2</translation>
    </message>
    <message>
        <source>Waiting for a radio...</source>
        <translation>正在等待对讲机……</translation>
    </message>
    <message>
        <source>
The log line could not be added: %1</source>
        <translation>
无法添加记录行：%1</translation>
    </message>
    <message>
        <source>Radios programmed: %1</source>
        <translation>已写频：%1 台</translation>
    </message>
    <message>
        <source>, failed: %1</source>
        <translation>，失败：%1 台</translation>
    </message>
    <message>
        <source>. Stopping...</source>
        <translation>。正在停止……</translation>
    </message>
    <message>
        <source>Add port</source>
        <translation>添加端口</translation>
    </message>
    <message>
        <source>A port that is not listed, by name</source>
        <translation>按名称填写列表中没有的端口</translation>
    </message>
    <message>
        <source>%1 and %2 are the same port: tick it once.</source>
        <translation>%1 和 %2 是同一个端口：只勾选一次。</translation>
    </message>
    <message>
        <source>&amp;Copy the radio on this port into the others (it is only read):</source>
        <translation>把此端口上的对讲机复制到其他对讲机(&amp;C)（只读取它）：</translation>
    </message>
    <message>
        <source>Instead of the plan in the window, what the radio on this port holds is written byte for byte into the radios on the ticked ports. That radio is never written to.</source>
        <translation>不写窗口中的方案，而是把此端口上对讲机的内容逐字节写入勾选端口上的对讲机。这台对讲机从不被写入。</translation>
    </message>
    <message>
        <source>The radio to copy</source>
        <translation>要复制的对讲机</translation>
    </message>
    <message>
        <source>Job log file (one line per radio; optional)</source>
        <translation>写频记录文件（每台对讲机一行；可不填）</translation>
    </message>
    <message>
        <source>Please choose the port of the radio to copy.</source>
        <translation>请选择要复制的对讲机所在的端口。</translation>
    </message>
    <message>
        <source>%1 is the radio to copy: it is only read, never written. Untick it.</source>
        <translation>%1 是要复制的对讲机：它只被读取，从不写入。请取消勾选它。</translation>
    </message>
    <message>
        <source>Reading the radio to copy on %1: block %2 of %3</source>
        <translation>正在读取 %1 上要复制的对讲机：第 %2 块，共 %3 块</translation>
    </message>
    <message>
        <source>Nothing was written to any radio.</source>
        <translation>没有向任何对讲机写入数据。</translation>
    </message>
    <message>
        <source>Job log: %1 in the data folder, unless another file is named</source>
        <translation>写频记录：数据文件夹中的 %1（除非在此另填一个文件）</translation>
    </message>
    <message>
        <source>Job log file</source>
        <translation>写频记录文件</translation>
    </message>
</context>
<context>
    <name>Frequency</name>
    <message>
        <source>a frequency has no blanks inside</source>
        <translation>频率中间不能有空格</translation>
    </message>
    <message>
        <source>a frequency is a number of MHz: digits with one decimal point</source>
        <translation>频率是以 MHz 为单位的数：数字加一个小数点</translation>
    </message>
    <message>
        <source>a frequency has one decimal point (or comma) and no other separator</source>
        <translation>频率只有一个小数点（或逗号），没有其他分隔符</translation>
    </message>
</context>
<context>
    <name>FrequencyEdit</name>
    <message>
        <source>A frequency has no blanks: write 145.500 with a point (or a comma) before the decimals.</source>
        <translation>频率中不能有空格：请写成 145.500，小数前用小数点（或逗号）。</translation>
    </message>
    <message>
        <source>A frequency takes digits and one decimal point, not &quot;%1&quot;.</source>
        <translation>频率只能包含数字和一个小数点，不能有“%1”。</translation>
    </message>
    <message>
        <source>A frequency has one decimal point.</source>
        <translation>频率只能有一个小数点。</translation>
    </message>
    <message>
        <source>A frequency has at most %1 characters, as in 438.50000.</source>
        <translation>频率最多 %1 个字符，例如 438.50000。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not pasted. %2</source>
        <translation>“%1”未粘贴。%2</translation>
    </message>
</context>
<context>
    <name>FrequencyModePanel</name>
    <message>
        <source>Frequency mode</source>
        <translation>频率模式</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no frequency, so %2 keeps %3.</source>
        <translation>“%1”不是频率，因此%2保留 %3。</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>空值</translation>
    </message>
</context>
<context>
    <name>FunctionOptionsPanel</name>
    <message>
        <source>Optional mode</source>
        <translation>可选功能</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>软件使用:</source>
        <translation>软件使用:</translation>
    </message>
    <message>
        <source>将对讲机通过连接线连接到电脑串口，并打开对讲机电源后可以进行读频和写频操作。</source>
        <translation>将对讲机通过连接线连接到电脑串口，并打开对讲机电源后可以进行读频和写频操作。</translation>
    </message>
    <message>
        <source>软件使用过程中如遇到以下问题可采取相应措施:</source>
        <translation>软件使用过程中如遇到以下问题可采取相应措施:</translation>
    </message>
    <message>
        <source>1.读写出现异常</source>
        <translation>1.读写出现异常</translation>
    </message>
    <message>
        <source>解决办法：</source>
        <translation>解决办法：</translation>
    </message>
    <message>
        <source>(1)检查是否使用正确的端口号</source>
        <translation>(1)检查是否使用正确的端口号</translation>
    </message>
    <message>
        <source>2.读频注意事项</source>
        <translation>2.读频注意事项</translation>
    </message>
    <message>
        <source>(1)当接收频率或者发射频率为空时，不能选取对应表格其他选项</source>
        <translation>(1)当接收频率或者发射频率为空时，不能选取对应表格其他选项</translation>
    </message>
    <message>
        <source>数据录入完后可以保存到电脑上，并可以进行操作。</source>
        <translation>数据录入完后可以保存到电脑上，并可以进行操作。</translation>
    </message>
    <message>
        <source>在进行保存文件时，可以随便保存在电脑什么位置。</source>
        <translation>在进行保存文件时，可以随便保存在电脑什么位置。</translation>
    </message>
    <message>
        <source>(2)检查对讲机电源是否打开</source>
        <translation>(2)检查对讲机电源是否打开</translation>
    </message>
    <message>
        <source>(3)检查对讲机连接线是否有松动</source>
        <translation>(3)检查对讲机连接线是否有松动</translation>
    </message>
</context>
<context>
    <name>ImageEncoder</name>
    <message>
        <source>%1: &quot;%2&quot; is not a frequency in MHz.</source>
        <translation>%1：“%2”不是以 MHz 为单位的频率。</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is too large; the radio stores at most %3 MHz.</source>
        <translation>%1：“%2”太大；对讲机最多保存 %3 MHz。</translation>
    </message>
    <message>
        <source>Channel %1, &quot;%2&quot;</source>
        <translation>信道 %1，“%2”</translation>
    </message>
    <message>
        <source>Dual audio group %1: &quot;%2&quot; is not a dual-tone code (at most 7 of 0-9, A, B, C, D, * and #).</source>
        <translation>双音组 %1：“%2”不是双音码（最多 7 个 0-9、A、B、C、D、* 和 #）。</translation>
    </message>
    <message>
        <source>Frequency mode, &quot;%1&quot;</source>
        <translation>频率模式，“%1”</translation>
    </message>
</context>
<context>
    <name>ImageFolder</name>
    <message>
        <source>%1.
The password cannot be checked, so nobody can log in. Make it a readable password file again, or delete it to start over with the %2 password.</source>
        <translation>%1。
无法核对密码，因此谁都无法登录。请让它重新成为可读的密码文件，或者删除它，以%2密码重新开始。</translation>
    </message>
    <message>
        <source>preset</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Remove the link, or make the folder it points to</source>
        <translation>请删除该链接，或创建它指向的文件夹</translation>
    </message>
    <message>
        <source>Move that file away</source>
        <translation>请移走该文件</translation>
    </message>
    <message>
        <source>Make sure that %1 can be written to</source>
        <translation>请确保 %1 可以写入</translation>
    </message>
    <message>
        <source>the preset password</source>
        <translation>预设密码</translation>
    </message>
    <message>
        <source>the default password, %1</source>
        <translation>默认密码 %1</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2.
%3, then start the program again. Until then, log in with %4; a password, company name or login picture set now is not kept.</source>
        <translation>无法创建文件夹 %1：%2。
%3，然后重新启动程序。在此之前，登录请用%4；现在设置的密码、公司名称或登录图片不会被保存。</translation>
    </message>
</context>
<context>
    <name>JobLog</name>
    <message>
        <source>This is not a radioprog job log: its first line is not the log&apos;s header.</source>
        <translation>这不是 radioprog 的写频记录：它的第一行不是记录的标题行。</translation>
    </message>
    <message>
        <source>it is not a radioprog job log (its first line is not the log&apos;s header), so no line is added to it; choose a new file</source>
        <translation>它不是 radioprog 的写频记录（第一行不是记录的标题行），因此不会向其中添加任何行；请选择一个新文件</translation>
    </message>
    <message>
        <source>Line %1: not a line of the job log</source>
        <translation>第 %1 行：不是写频记录的一行</translation>
    </message>
</context>
<context>
    <name>JobReport</name>
    <message>
        <source>(none)</source>
        <translation>（无）</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>%1 local time</source>
        <translation>当地时间 %1</translation>
    </message>
    <message>
        <source>written:</source>
        <translation>写入：</translation>
    </message>
    <message>
        <source>held before:</source>
        <translation>原有：</translation>
    </message>
    <message>
        <source>(not read)</source>
        <translation>（未读取）</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>no</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>客户</translation>
    </message>
    <message>
        <source>Licence number</source>
        <translation>执照号</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>方案</translation>
    </message>
    <message>
        <source>SHA-256 of the plan</source>
        <translation>方案的 SHA-256</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>操作员</translation>
    </message>
    <message>
        <source>Plan check overridden because</source>
        <translation>越过方案检查的理由</translation>
    </message>
    <message>
        <source>radioprog version</source>
        <translation>radioprog 版本</translation>
    </message>
    <message>
        <source>Time (UTC)</source>
        <translation>时间（UTC）</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Adapter</source>
        <translation>适配器</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Checked</source>
        <translation>已检查</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Hashes (SHA-256)</source>
        <translation>哈希值（SHA-256）</translation>
    </message>
    <message>
        <source>Job %1</source>
        <translation>写频任务 %1</translation>
    </message>
    <message>
        <source>Log: %1</source>
        <translation>写频记录：%1</translation>
    </message>
    <message>
        <source>Made: %1</source>
        <translation>生成日期：%1</translation>
    </message>
    <message>
        <source>Job report</source>
        <translation>写频报告</translation>
    </message>
    <message>
        <source>Since: %1</source>
        <translation>起始日期：%1</translation>
    </message>
    <message>
        <source>Customer: %1</source>
        <translation>客户：%1</translation>
    </message>
    <message>
        <source>No job is recorded.</source>
        <translation>没有记录任何写频任务。</translation>
    </message>
    <message>
        <source>%1 ok</source>
        <translation>%1 台成功</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>%1 台失败</translation>
    </message>
    <message>
        <source>%1 cancelled</source>
        <translation>%1 台已取消</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a count and a result</comment>
        <translation>%1 台%2</translation>
    </message>
    <message>
        <source>1 radio: %1</source>
        <translation>1 台对讲机：%1</translation>
    </message>
    <message>
        <source>%1 radios: %2</source>
        <translation>%1 台对讲机：%2</translation>
    </message>
    <message>
        <source>%1 radios: %2, %3</source>
        <translation>%1 台对讲机：%2，%3</translation>
    </message>
    <message>
        <source>%1 radios: %2, %3, %4</source>
        <translation>%1 台对讲机：%2，%3，%4</translation>
    </message>
    <message>
        <source>copied from the radio on %1</source>
        <translation>复制自 %1 上的对讲机</translation>
    </message>
</context>
<context>
    <name>JobReportCommand</name>
    <message>
        <source>No job report was made: %1 cannot be read as a job log.
%2</source>
        <translation>未生成写频报告：无法把 %1 作为写频记录读取。
%2</translation>
    </message>
    <message>
        <source>%1 holds no job: there is nothing to report.</source>
        <translation>%1 中没有写频任务：没有可报告的内容。</translation>
    </message>
    <message>
        <source>These logs hold no job: there is nothing to report.</source>
        <translation>这些写频记录中没有写频任务：没有可报告的内容。</translation>
    </message>
    <message>
        <source>Job report</source>
        <translation>写频报告</translation>
    </message>
    <message>
        <source>The first day (UTC)</source>
        <translation>起始日期（UTC）</translation>
    </message>
    <message>
        <source>All customers</source>
        <translation>所有客户</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>来自：%1</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>另有 %1 行</translation>
    </message>
    <message>
        <source>Left out, not records of a job log:
%1</source>
        <translation>已略去以下不是写频记录的行：
%1</translation>
    </message>
    <message>
        <source>No job passes these choices. Choose an earlier day or another customer.</source>
        <translation>没有符合这些选择的写频任务。请选择更早的日期或其他客户。</translation>
    </message>
    <message>
        <source>Save the job report</source>
        <translation>保存写频报告</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
    <message>
        <source>HTML pages (*.html)</source>
        <translation>HTML 网页 (*.html)</translation>
    </message>
    <message>
        <source>%1 is the job log itself: the report was not saved over it.</source>
        <translation>%1 就是写频记录本身：报告没有覆盖它。</translation>
    </message>
    <message>
        <source>The job report could not be saved as %1.
%2</source>
        <translation>无法把写频报告保存为 %1。
%2</translation>
    </message>
    <message>
        <source>The job report was saved as %1.</source>
        <translation>写频报告已保存为 %1。</translation>
    </message>
    <message>
        <source>Print the job report</source>
        <translation>打印写频报告</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>无法启动打印机。</translation>
    </message>
    <message>
        <source>Job report: choose the job logs</source>
        <translation>写频报告：选择写频记录</translation>
    </message>
    <message>
        <source>Job logs (*.csv)</source>
        <translation>写频记录 (*.csv)</translation>
    </message>
    <message>
        <source>&amp;Only radios written since</source>
        <translation>只包括此日期以来写频的对讲机(&amp;O)</translation>
    </message>
    <message>
        <source>C&amp;ustomer:</source>
        <translation>客户(&amp;U)：</translation>
    </message>
    <message>
        <source>&amp;Save as PDF or HTML...</source>
        <translation>另存为 PDF 或 HTML(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>打印(&amp;P)...</translation>
    </message>
</context>
<context>
    <name>LicenceDialog</name>
    <message>
        <source>(any)</source>
        <translation>（不限）</translation>
    </message>
    <message>
        <source>Narrow</source>
        <translation>窄带</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>宽带</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Licence profile</source>
        <translation>执照资料</translation>
    </message>
    <message>
        <source>2027-06-30, or empty for none</source>
        <translation>例如 2027-06-30，留空表示无</translation>
    </message>
    <message>
        <source>12.5, or empty for none</source>
        <translation>例如 12.5，留空表示无</translation>
    </message>
    <message>
        <source>From (MHz)</source>
        <translation>起（MHz）</translation>
    </message>
    <message>
        <source>To (MHz)</source>
        <translation>止（MHz）</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>带宽</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>功率</translation>
    </message>
    <message>
        <source>&amp;Customer:</source>
        <translation>客户(&amp;C)：</translation>
    </message>
    <message>
        <source>Licence &amp;number:</source>
        <translation>执照编号(&amp;N)：</translation>
    </message>
    <message>
        <source>&amp;End date:</source>
        <translation>到期日期(&amp;E)：</translation>
    </message>
    <message>
        <source>Channel &amp;spacing (kHz):</source>
        <translation>信道间隔（kHz）(&amp;S)：</translation>
    </message>
    <message>
        <source>N&amp;ote:</source>
        <translation>备注(&amp;O)：</translation>
    </message>
    <message>
        <source>&amp;Transmitting allowed on (leave &quot;To&quot; empty for one frequency; a limit set to &quot;(any)&quot; sets none):</source>
        <translation>允许发射的频率(&amp;T)（单个频率时“止”留空；限制设为“（不限）”表示不限制）：</translation>
    </message>
    <message>
        <source>&amp;Add range</source>
        <translation>添加范围(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Remove range</source>
        <translation>删除范围(&amp;R)</translation>
    </message>
</context>
<context>
    <name>ListEntries</name>
    <message>
        <source>%1, with the digit zero</source>
        <translation>%1（数字零）</translation>
    </message>
    <message>
        <source>%1, with the letter O</source>
        <translation>%1（字母 O）</translation>
    </message>
    <message>
        <source>&quot;%1&quot; or &quot;%2&quot;</source>
        <translation>“%1”或“%2”</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>密码错误!</source>
        <translation>密码错误!</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Batch Files (*.jpg)</source>
        <translation>图片文件 (*.jpg)</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Usage: radioprog [--version] [--help] [Qt options]

Opens the login window, then the programming window for the radio.
radioprog-cli reads, writes and converts without a window.
</source>
        <translation>用法：radioprog [--version] [--help] [Qt 选项]

先打开登录窗口，然后打开对讲机的写频窗口。
radioprog-cli 不用窗口即可读频、写频和转换。
</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>%1 (simulated in this program, not a real radio)</source>
        <translation>%1（本程序模拟的对讲机，不是真的对讲机）</translation>
    </message>
    <message>
        <source>%1 is not a port of this program.</source>
        <translation>%1 不是本程序的端口。</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>As the system</source>
        <translation>跟随系统</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>用户指南</translation>
    </message>
    <message>
        <source>The virtual radio could not start: %1</source>
        <translation>虚拟对讲机无法启动：%1</translation>
    </message>
    <message>
        <source>No serial port was found. Connect the programming cable, then open the port list to look again.</source>
        <translation>没有找到串口。请连接写频线，然后打开端口列表重新查找。</translation>
    </message>
    <message>
        <source>No serial port was found. Connect the programming cable, then open the port list to look again; or choose &quot;%1&quot; in the port list to try the program without a radio.</source>
        <translation>没有找到串口。请连接写频线，然后打开端口列表重新查找；或者在端口列表中选择“%1”，不用对讲机试用本程序。</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Closing once the command on the radio has finished...</source>
        <translation>对讲机上的操作完成后将关闭……</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>打开 %1</translation>
    </message>
    <message>
        <source>(none yet)</source>
        <translation>（还没有）</translation>
    </message>
    <message>
        <source>%1 is no longer there; it has been taken off the list of recent files.</source>
        <translation>%1 已不存在；已把它从最近文件列表中去掉。</translation>
    </message>
    <message>
        <source>Read from radio</source>
        <translation>从对讲机读频</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Batch Files (*.dat)</source>
        <translation>数据文件 (*.dat)</translation>
    </message>
    <message>
        <source>Batch Files(*.dat)</source>
        <translation>数据文件(*.dat)</translation>
    </message>
    <message>
        <source>Channel editor</source>
        <translation>信道编辑</translation>
    </message>
    <message>
        <source>Function option</source>
        <translation>功能选项</translation>
    </message>
    <message>
        <source>Start a new channel plan</source>
        <translation>新建信道资料</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Open a channel plan file</source>
        <translation>打开信道资料文件</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save the channel plan</source>
        <translation>保存信道资料</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>另存为...</translation>
    </message>
    <message>
        <source>Save the channel plan under a new name</source>
        <translation>以新名称保存信道资料</translation>
    </message>
    <message>
        <source>Close the program</source>
        <translation>关闭程序</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>读频</translation>
    </message>
    <message>
        <source>Read the channel plan from the radio</source>
        <translation>从对讲机读取信道资料</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>写频</translation>
    </message>
    <message>
        <source>Write the channel plan to the radio</source>
        <translation>把信道资料写入对讲机</translation>
    </message>
    <message>
        <source>Show the channel editor</source>
        <translation>显示信道编辑</translation>
    </message>
    <message>
        <source>Show the function options</source>
        <translation>显示功能选项</translation>
    </message>
    <message>
        <source>Dual audio group</source>
        <translation>双音组</translation>
    </message>
    <message>
        <source>Show the dual audio groups</source>
        <translation>显示双音组</translation>
    </message>
    <message>
        <source>Show the help</source>
        <translation>显示帮助</translation>
    </message>
    <message>
        <source>About this program</source>
        <translation>关于本程序</translation>
    </message>
    <message>
        <source>Set the company name shown in the captions</source>
        <translation>设置标题栏中显示的公司名称</translation>
    </message>
    <message>
        <source>Set the radio&apos;s on/off flag to On</source>
        <translation>把对讲机的开/关标志设为开</translation>
    </message>
    <message>
        <source>Set the radio&apos;s on/off flag to OFF</source>
        <translation>把对讲机的开/关标志设为关</translation>
    </message>
    <message>
        <source>Change the login password</source>
        <translation>修改登录密码</translation>
    </message>
    <message>
        <source>Exit(&amp;X)</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>File(&amp;F)</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>Edit(&amp;E)</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Help(&amp;H)</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Toolbar1</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>JSON documents (*.json)</source>
        <translation>JSON 文档 (*.json)</translation>
    </message>
    <message>
        <source>CSV channel tables (*.csv)</source>
        <translation>CSV 信道表 (*.csv)</translation>
    </message>
    <message>
        <source>Sort the selected channels, or all of them, by receiving frequency</source>
        <translation>按接收频率排序所选信道（未选时排序全部信道）</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>查找...</translation>
    </message>
    <message>
        <source>Find a channel by frequency or name</source>
        <translation>按频率或名称查找信道</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>查找下一个</translation>
    </message>
    <message>
        <source>Find the next channel with the same frequency or name</source>
        <translation>查找频率或名称相同的下一个信道</translation>
    </message>
    <message>
        <source>Take channels from a CSV channel table</source>
        <translation>从 CSV 信道表导入信道</translation>
    </message>
    <message>
        <source>Save the channels as a CSV channel table</source>
        <translation>把信道保存为 CSV 信道表</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>打印...</translation>
    </message>
    <message>
        <source>Print the channel sheet, with a preview</source>
        <translation>打印信道表（带预览）</translation>
    </message>
    <message>
        <source>Save the channel sheet as a PDF file</source>
        <translation>把信道表保存为 PDF 文件</translation>
    </message>
    <message>
        <source>List what differs between the channel plan and a file</source>
        <translation>列出信道资料与文件之间的不同之处</translation>
    </message>
    <message>
        <source>Read the radio and list what differs from the channel plan</source>
        <translation>读取对讲机，列出与信道资料的不同之处</translation>
    </message>
    <message>
        <source>Write the channel plan to the radios on several ports, or to one radio after another</source>
        <translation>把信道资料写入多个端口上的对讲机，或者一台接一台地写频</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>Frequency or name:</source>
        <translation>频率或名称：</translation>
    </message>
    <message>
        <source>No channel has &quot;%1&quot; as its frequency or name.</source>
        <translation>没有频率或名称为“%1”的信道。</translation>
    </message>
    <message>
        <source>Found &quot;%1&quot; in channel %2, searching on from channel 1.</source>
        <translation>从信道 1 起继续查找，在信道 %2 中找到“%1”。</translation>
    </message>
    <message>
        <source>Found &quot;%1&quot; in channel %2.</source>
        <translation>在信道 %2 中找到“%1”。</translation>
    </message>
    <message>
        <source>Save a JSON document with the names as well?</source>
        <translation>要同时保存一份带名称的 JSON 文档吗？</translation>
    </message>
    <message>
        <source>Also save a JSON document...</source>
        <translation>同时保存 JSON 文档...</translation>
    </message>
    <message>
        <source>Save without names</source>
        <translation>不带名称保存</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Import the channels of %1. Each row replaces the channel it names; the other channels stay as they are.</source>
        <translation>导入 %1 中的信道。每一行替换它指定的信道；其他信道保持不变。</translation>
    </message>
    <message>
        <source>Keep the file&apos;s channel numbers</source>
        <translation>保留文件中的信道号</translation>
    </message>
    <message>
        <source>In file order from channel %1</source>
        <translation>按文件顺序从信道 %1 开始</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>导入 %1</translation>
    </message>
    <message>
        <source>%1 imported from %2.</source>
        <translation>已从 %2 导入 %1。</translation>
    </message>
    <message>
        <source>channel</source>
        <translation>个信道</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>个信道</translation>
    </message>
    <message>
        <source>... and %1 more (see the details).</source>
        <translation>……另有 %1 处（见详细信息）。</translation>
    </message>
    <message>
        <source>The radio cannot hold %1 of %2:</source>
        <translation>对讲机无法保存 %2 中的 %1：</translation>
    </message>
    <message>
        <source>row</source>
        <translation>行</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Import the row that fits</source>
        <translation>导入可以保存的那一行</translation>
    </message>
    <message>
        <source>Import the %1 rows that fit</source>
        <translation>导入可以保存的 %1 行</translation>
    </message>
    <message>
        <source>Import nothing</source>
        <translation>什么也不导入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>%1 exported to %2.</source>
        <translation>已把 %1 导出到 %2。</translation>
    </message>
    <message>
        <source>Print the channel sheet</source>
        <translation>打印信道表</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>无法启动打印机。</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>导出 PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
    <message>
        <source>The channel sheet was saved as %1.</source>
        <translation>信道表已保存为 %1。</translation>
    </message>
    <message>
        <source>Compare with file</source>
        <translation>与文件比较</translation>
    </message>
    <message>
        <source>Channel plans (*.dat *.json *.csv)</source>
        <translation>信道资料 (*.dat *.json *.csv)</translation>
    </message>
    <message>
        <source>Do you want to Read the radio and compare it with this channel plan?
Nothing is written to the radio.</source>
        <translation>确定要读取对讲机并与此信道资料比较吗？
不会向对讲机写入任何内容。</translation>
    </message>
    <message>
        <source>the radio on %1</source>
        <translation>%1 上的对讲机</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>不同之处</translation>
    </message>
    <message>
        <source>1 value differs</source>
        <translation>有 1 个值不同</translation>
    </message>
    <message>
        <source>%1 values differ</source>
        <translation>有 %1 个值不同</translation>
    </message>
    <message>
        <source>This channel plan and %1 are the same.</source>
        <translation>此信道资料与 %1 相同。</translation>
    </message>
    <message>
        <source>%1 between this channel plan (left) and %2 (right). Choose one to go to it; the channel cells that differ stay marked until the next edit.</source>
        <translation>此信道资料（左）与 %2（右）之间%1。选择一项即可跳到该处；不同的信道单元格会一直标出，直到下一次编辑。</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>端口(&amp;P)：</translation>
    </message>
    <message>
        <source>&amp;Channel editor</source>
        <translation>信道编辑(&amp;C)</translation>
    </message>
    <message>
        <source>Function &amp;option</source>
        <translation>功能选项(&amp;O)</translation>
    </message>
    <message>
        <source> &amp;Dual audio group</source>
        <translation> 双音组(&amp;D)</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Take back the last change</source>
        <translation>撤销上一次修改</translation>
    </message>
    <message>
        <source>Make the change that was taken back again</source>
        <translation>恢复被撤销的修改</translation>
    </message>
    <message>
        <source>Sort the selected channels, or all of them, by %1</source>
        <translation>按%1排列选中的信道（未选中时排列全部信道）</translation>
    </message>
    <message>
        <source>Show the page to the right</source>
        <translation>显示右边一页</translation>
    </message>
    <message>
        <source>Show the page to the left</source>
        <translation>显示左边一页</translation>
    </message>
    <message>
        <source>Show the user guide</source>
        <translation>显示用户指南</translation>
    </message>
    <message>
        <source>Save a JSON document with the licence profile as well?</source>
        <translation>是否同时保存一个带执照资料的 JSON 文档？</translation>
    </message>
    <message>
        <source>Save without the profile</source>
        <translation>不带执照资料保存</translation>
    </message>
    <message>
        <source>Save a JSON document with the names and the licence profile as well?</source>
        <translation>是否同时保存一个带名称和执照资料的 JSON 文档？</translation>
    </message>
    <message>
        <source>Save without them</source>
        <translation>不带它们保存</translation>
    </message>
    <message>
        <source>Licence profiles and JSON plans (*.json)</source>
        <translation>执照资料和 JSON 方案 (*.json)</translation>
    </message>
    <message>
        <source>licence %1 (%2)</source>
        <translation>执照 %1（%2）</translation>
    </message>
    <message>
        <source>licence %1</source>
        <translation>执照 %1</translation>
    </message>
    <message>
        <source>the licence profile</source>
        <translation>执照资料</translation>
    </message>
    <message>
        <source>Plan check: %1</source>
        <translation>方案检查：%1</translation>
    </message>
    <message>
        <source>Plan check(&amp;K)</source>
        <translation>方案检查(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Problems</source>
        <translation>问题(&amp;P)</translation>
    </message>
    <message>
        <source>Show the plan check&apos;s findings: what to look at before writing</source>
        <translation>显示方案检查的结果：写入前需要查看的内容</translation>
    </message>
    <message>
        <source>&amp;Band map...</source>
        <translation>频段图(&amp;B)...</translation>
    </message>
    <message>
        <source>Show the channels on a frequency axis, with the licence&apos;s ranges and the findings</source>
        <translation>在频率轴上显示信道，以及执照范围和检查结果</translation>
    </message>
    <message>
        <source>&amp;Open licence profile...</source>
        <translation>打开执照资料(&amp;O)...</translation>
    </message>
    <message>
        <source>Check the plan against a licence profile file, or the profile of a JSON plan</source>
        <translation>按执照资料文件或 JSON 方案中的执照资料检查方案</translation>
    </message>
    <message>
        <source>&amp;Dealer&apos;s licence profiles</source>
        <translation>经销商的执照资料(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Edit licence profile...</source>
        <translation>编辑执照资料(&amp;E)...</translation>
    </message>
    <message>
        <source>Enter or change the customer, the licence and the frequencies it allows</source>
        <translation>填写或修改客户、执照及其允许的频率</translation>
    </message>
    <message>
        <source>&amp;Save licence profile...</source>
        <translation>保存执照资料(&amp;S)...</translation>
    </message>
    <message>
        <source>Save the plan&apos;s licence profile in a file of its own</source>
        <translation>将方案的执照资料保存为单独的文件</translation>
    </message>
    <message>
        <source>&amp;Remove licence profile</source>
        <translation>移除执照资料(&amp;R)</translation>
    </message>
    <message>
        <source>Check the plan without a licence</source>
        <translation>不按执照检查方案</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>（无）</translation>
    </message>
    <message>
        <source>Open licence profile</source>
        <translation>打开执照资料</translation>
    </message>
    <message>
        <source>%1 was not taken as the licence profile: %2</source>
        <translation>%1 未被采用为执照资料：%2</translation>
    </message>
    <message>
        <source>The plan is checked against %1 from %2.</source>
        <translation>方案现按 %2 中的%1检查。</translation>
    </message>
    <message>
        <source>licence</source>
        <translation>执照</translation>
    </message>
    <message>
        <source>Save licence profile</source>
        <translation>保存执照资料</translation>
    </message>
    <message>
        <source>Licence profiles (*.json)</source>
        <translation>执照资料 (*.json)</translation>
    </message>
    <message>
        <source>The licence profile was saved as %1.</source>
        <translation>执照资料已保存为 %1。</translation>
    </message>
    <message>
        <source>The plan is no longer checked against %1.</source>
        <translation>方案不再按%1检查。</translation>
    </message>
    <message>
        <source>Plan check</source>
        <translation>方案检查</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>严重程度</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>信道</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>列</translation>
    </message>
    <message>
        <source>What to do</source>
        <translation>处理方法</translation>
    </message>
    <message>
        <source>1 error</source>
        <translation>1 个错误</translation>
    </message>
    <message>
        <source>%1 errors</source>
        <translation>%1 个错误</translation>
    </message>
    <message>
        <source>1 warning</source>
        <translation>1 个警告</translation>
    </message>
    <message>
        <source>%1 warnings</source>
        <translation>%1 个警告</translation>
    </message>
    <message>
        <source>1 note</source>
        <translation>1 个提示</translation>
    </message>
    <message>
        <source>%1 notes</source>
        <translation>%1 个提示</translation>
    </message>
    <message>
        <source>No problems found</source>
        <translation>未发现问题</translation>
    </message>
    <message>
        <source>plan</source>
        <translation>方案</translation>
    </message>
    <message>
        <source>The plan check found nothing to look at.</source>
        <translation>方案检查没有发现需要查看的内容。</translation>
    </message>
    <message>
        <source>%1. Double-click a row or press Enter to go to its cell; the grid marks the cells: a triangle for an error, a diamond for a warning, a ring for a note.</source>
        <translation>%1。双击一行或按回车键可转到其单元格；表格中的标记：三角形表示错误，菱形表示警告，圆圈表示提示。</translation>
    </message>
    <message>
        <source>&amp;Reason:</source>
        <translation>理由(&amp;R)：</translation>
    </message>
    <message>
        <source>Why this plan goes into radios as it is</source>
        <translation>为什么按原样将此方案写入电台</translation>
    </message>
    <message>
        <source>Write anyway</source>
        <translation>仍然写入</translation>
    </message>
    <message>
        <source>Channel %1: %2</source>
        <translation>信道 %1：%2</translation>
    </message>
    <message>
        <source>Channel %1, %2: %3</source>
        <translation>信道 %1，%2：%3</translation>
    </message>
    <message>
        <source>... and %1 more (Plan check &gt; Problems lists them all).</source>
        <translation>……另有 %1 项（“方案检查 &gt; 问题”中列出全部）。</translation>
    </message>
    <message>
        <source>The plan check found 1 error against the licence:</source>
        <translation>方案检查发现 1 个违反执照的错误：</translation>
    </message>
    <message>
        <source>The plan check found %1 errors against the licence:</source>
        <translation>方案检查发现 %1 个违反执照的错误：</translation>
    </message>
    <message>
        <source>The plan check found 1 warning:</source>
        <translation>方案检查发现 1 个警告：</translation>
    </message>
    <message>
        <source>The plan check found %1 warnings:</source>
        <translation>方案检查发现 %1 个警告：</translation>
    </message>
    <message>
        <source>Write anyway?</source>
        <translation>仍然写入吗？</translation>
    </message>
    <message>
        <source>&amp;Job records</source>
        <translation>写频记录(&amp;J)</translation>
    </message>
    <message>
        <source>&amp;Operator...</source>
        <translation>操作员(&amp;O)...</translation>
    </message>
    <message>
        <source>Who programs the radios: the job log records it with every radio</source>
        <translation>谁在写频：写频记录为每台对讲机记下这一项</translation>
    </message>
    <message>
        <source>Job &amp;report...</source>
        <translation>写频报告(&amp;R)...</translation>
    </message>
    <message>
        <source>A printable report of the radios programmed, from a job log</source>
        <translation>根据写频记录生成已写频对讲机的可打印报告</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>操作员</translation>
    </message>
    <message>
        <source>Your name, as the job log records who programmed each radio:</source>
        <translation>您的名字（写频记录用它记下每台对讲机由谁写频）：</translation>
    </message>
    <message>
        <source>The plan is written only with a reason, which is kept in the write&apos;s account, the backup&apos;s name and the job log.</source>
        <translation>只有给出理由才会写入此方案，理由会记入写频结果、备份的文件名和写频记录。</translation>
    </message>
    <message>
        <source>The job log %1 cannot be written: %2
Nothing was written to the radio.</source>
        <translation>无法写入写频记录 %1：%2
没有向对讲机写入任何数据。</translation>
    </message>
    <message>
        <source>The line for this write could not be added to the job log %1: %2</source>
        <translation>无法把这次写频的一行添加到写频记录 %1：%2</translation>
    </message>
    <message>
        <source>What the radio to copy holds is against the licence:</source>
        <translation>要复制的对讲机中的内容违反执照：</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>语言(&amp;L)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Remarks</source>
        <translation>备注(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;On</source>
        <translation>开(&amp;O)</translation>
    </message>
    <message>
        <source>O&amp;FF</source>
        <translation>关(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation>密码(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Sort by receive frequency</source>
        <translation>按接收频率排序(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>导入(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>导出(&amp;E)...</translation>
    </message>
    <message>
        <source>Export P&amp;DF...</source>
        <translation>导出 PDF(&amp;D)...</translation>
    </message>
    <message>
        <source>&amp;Compare with file...</source>
        <translation>与文件比较(&amp;C)...</translation>
    </message>
    <message>
        <source>Compare with &amp;radio...</source>
        <translation>与对讲机比较(&amp;R)...</translation>
    </message>
    <message>
        <source>Program se&amp;veral radios...</source>
        <translation>批量写频(&amp;V)...</translation>
    </message>
    <message>
        <source>Recent &amp;files</source>
        <translation>最近的文件(&amp;F)</translation>
    </message>
    <message>
        <source>Sort by col&amp;umn</source>
        <translation>按列排序(&amp;U)</translation>
    </message>
    <message>
        <source>Radio&apos;s on/off fla&amp;g</source>
        <translation>对讲机开关标志(&amp;G)</translation>
    </message>
</context>
<context>
    <name>OptionEntry</name>
    <message>
        <source>ON</source>
        <translation>开</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>宽带</translation>
    </message>
    <message>
        <source>Narrow</source>
        <translation>窄带</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Channel mode</source>
        <translation>信道模式</translation>
    </message>
    <message>
        <source>Frequency mode</source>
        <translation>频率模式</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>暗</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>亮</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>高亮</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>正向</translation>
    </message>
    <message>
        <source>Reduction</source>
        <translation>负向</translation>
    </message>
    <message>
        <source>QT/DQT</source>
        <translation>亚音</translation>
    </message>
    <message>
        <source>QT/DQT or  Receives signaling</source>
        <translation>亚音或接收信令</translation>
    </message>
    <message>
        <source>QT/DQT and Receives signaling</source>
        <translation>亚音与接收信令</translation>
    </message>
    <message>
        <source>Dual audio group %1</source>
        <translation>双音组 %1</translation>
    </message>
</context>
<context>
    <name>OptionLists</name>
    <message>
        <source>Channel</source>
        <translation>信道</translation>
    </message>
    <message>
        <source>Receiving frequency</source>
        <translation>接收频率</translation>
    </message>
    <message>
        <source>Transmitting frequency</source>
        <translation>发射频率</translation>
    </message>
    <message>
        <source>CT/DCS Decode</source>
        <translation>亚音解码</translation>
    </message>
    <message>
        <source>CT/DCS Code</source>
        <translation>亚音编码</translation>
    </message>
    <message>
        <source>Wide Narrow</source>
        <translation>宽窄带</translation>
    </message>
    <message>
        <source>Powe</source>
        <translation>功率</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>扫描</translation>
    </message>
    <message>
        <source>Busy lockout</source>
        <translation>繁忙锁定</translation>
    </message>
    <message>
        <source>Silent mode               </source>
        <translation>静音模式</translation>
    </message>
    <message>
        <source>Receives signaling</source>
        <translation>接收信令</translation>
    </message>
    <message>
        <source>Transmitter start signaling</source>
        <translation>发射起始信令</translation>
    </message>
    <message>
        <source>Transmitter end signaling</source>
        <translation>发射结束信令</translation>
    </message>
    <message>
        <source>Optional mode :</source>
        <translation>可选模式：</translation>
    </message>
    <message>
        <source>Channel number:</source>
        <translation>信道号：</translation>
    </message>
    <message>
        <source>Voice switch:</source>
        <translation>语音开关：</translation>
    </message>
    <message>
        <source>Background light switch:</source>
        <translation>背光开关：</translation>
    </message>
    <message>
        <source>Background light color:</source>
        <translation>背光颜色：</translation>
    </message>
    <message>
        <source>Send timeout:</source>
        <translation>发射超时：</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Companding switch:</source>
        <translation>压扩开关：</translation>
    </message>
    <message>
        <source>Scrambling switch:</source>
        <translation>扰频开关：</translation>
    </message>
    <message>
        <source>Noise level:</source>
        <translation>静噪等级：</translation>
    </message>
    <message>
        <source>Receive mode:</source>
        <translation>接收模式：</translation>
    </message>
    <message>
        <source>Receiving sub audio:</source>
        <translation>接收亚音：</translation>
    </message>
    <message>
        <source>Emission sub audio:</source>
        <translation>发射亚音：</translation>
    </message>
    <message>
        <source>Wide Narrow:</source>
        <translation>宽窄带：</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>功率：</translation>
    </message>
    <message>
        <source>Busy lockout:</source>
        <translation>繁忙锁定：</translation>
    </message>
    <message>
        <source>Silent mode:</source>
        <translation>静音模式：</translation>
    </message>
    <message>
        <source>Receives signaling:</source>
        <translation>接收信令：</translation>
    </message>
    <message>
        <source>Transmitter start signaling:</source>
        <translation>发射起始信令：</translation>
    </message>
    <message>
        <source>Transmitter end signaling:</source>
        <translation>发射结束信令：</translation>
    </message>
    <message>
        <source>Difference frequency direction:</source>
        <translation>差频方向：</translation>
    </message>
    <message>
        <source>Difference frequency Frequency:</source>
        <translation>差频频率：</translation>
    </message>
    <message>
        <source>Step frequency:</source>
        <translation>步进频率：</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
</context>
<context>
    <name>PasswordForm</name>
    <message>
        <source>Sure</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Modify password</source>
        <translation>修改密码</translation>
    </message>
    <message>
        <source>Old password::</source>
        <translation>旧密码：</translation>
    </message>
    <message>
        <source>New password

:</source>
        <translation>新密码：</translation>
    </message>
    <message>
        <source>密码错误!</source>
        <translation>密码错误!</translation>
    </message>
    <message>
        <source>不能为空</source>
        <translation>不能为空</translation>
    </message>
</context>
<context>
    <name>PlanCheck</name>
    <message>
        <source>The licence</source>
        <translation>该执照</translation>
    </message>
    <message>
        <source>Licence %1</source>
        <translation>执照 %1</translation>
    </message>
    <message>
        <source>%1 ended on %2; have it renewed before programming radios under it.</source>
        <translation>%1 已于 %2 到期；请先续期，再按它给对讲机写频。</translation>
    </message>
    <message>
        <source>%1 MHz is outside 100 to 999.99999 MHz, where the radio shows a frequency exactly; check the number.</source>
        <translation>%1 MHz 不在 100 至 999.99999 MHz 之内，对讲机只在此范围内准确显示频率；请检查该数值。</translation>
    </message>
    <message>
        <source>%1 MHz is off the 5, 6.25 and 12.5 kHz channel steps; check its last digits.</source>
        <translation>%1 MHz 不在 5、6.25 和 12.5 kHz 的信道步进上；请检查末几位数字。</translation>
    </message>
    <message>
        <source>The channel has no transmitting frequency, so it only receives; enter one if it should transmit.</source>
        <translation>该信道没有发射频率，因此只能接收；如需发射，请输入发射频率。</translation>
    </message>
    <message>
        <source>The transmitting frequency lies %1 MHz from the receiving one, further than repeaters in this band use; check both.</source>
        <translation>发射频率与接收频率相差 %1 MHz，超出此频段中继常用的差频；请检查两者。</translation>
    </message>
    <message>
        <source>%1 grants %2 kHz channels only; set the channel to Narrow.</source>
        <translation>%1 只许可 %2 kHz 的信道；请将该信道设为窄带。</translation>
    </message>
    <message>
        <source>%1 does not allow transmitting on %2 MHz; change the frequency or the licence profile.</source>
        <translation>%1 不允许在 %2 MHz 上发射；请修改频率或执照资料。</translation>
    </message>
    <message>
        <source>%1 allows only Narrow channels on %2 MHz; set the channel to Narrow.</source>
        <translation>%1 在 %2 MHz 上只允许窄带信道；请将该信道设为窄带。</translation>
    </message>
    <message>
        <source>%1 allows only low power on %2 MHz; set the channel to Low.</source>
        <translation>%1 在 %2 MHz 上只允许低功率；请将该信道设为低。</translation>
    </message>
    <message>
        <source>%1 allows %2 MHz only as Narrow with low power; set the channel to Narrow and Low.</source>
        <translation>%1 只允许以窄带和低功率使用 %2 MHz；请将该信道设为窄带和低。</translation>
    </message>
    <message>
        <source>%1 is empty; enter its code or choose another group.</source>
        <translation>%1 为空；请输入其代码或选择其他组。</translation>
    </message>
    <message>
        <source>The name is wider than %1 letters (a Chinese character takes two), more than the grid and the channel sheet show on a line; shorten it.</source>
        <translation>名称宽于 %1 个字母（一个汉字占两个），超出表格和信道表一行所能显示的宽度；请缩短名称。</translation>
    </message>
    <message>
        <source>Channel %1 has the same name; give each channel a name of its own.</source>
        <translation>信道 %1 的名称相同；请为每个信道取不同的名称。</translation>
    </message>
    <message>
        <source>The channel is the same as channel %1 in every field the radio keeps; clear one of them or change it.</source>
        <translation>该信道在对讲机保存的所有字段上都与信道 %1 相同；请清除其中一个或加以修改。</translation>
    </message>
    <message>
        <source>Channel %1 receives the same frequency with decode %2, this one with %3; check that both are meant.</source>
        <translation>信道 %1 以解码 %2 接收同一频率，本信道则为 %3；请确认两者都符合本意。</translation>
    </message>
    <message>
        <source>The channel decodes %1 but sends no tone, on a frequency other channels share; set the encode tone too.</source>
        <translation>该信道解码 %1 却不发送亚音，而此频率与其他信道共用；请同时设置编码亚音。</translation>
    </message>
    <message>
        <source>error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>note</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Not set here, though other channels set it: %1. The radio then decides what the channel does; choose an entry for each.</source>
        <translation>其他信道已设置而此处未设置：%1。此时由对讲机决定该信道的行为；请为每项选择一个条目。</translation>
    </message>
</context>
<context>
    <name>PromptDialog</name>
    <message>
        <source>The port is already in use, please select again!</source>
        <translation>端口已被占用，请重新选择！</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Sure</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>RadioLink</name>
    <message>
        <source>The port is already in use, please select again!</source>
        <translation>端口已被占用，请重新选择！</translation>
    </message>
    <message>
        <source>Read frequency abnormal!</source>
        <translation>读频异常！</translation>
    </message>
    <message>
        <source>Write frequency abnormal!</source>
        <translation>写频异常！</translation>
    </message>
    <message>
        <source>Abnormal!</source>
        <translation>异常！</translation>
    </message>
    <message>
        <source>Please select a port.</source>
        <translation>请选择端口。</translation>
    </message>
    <message>
        <source>Reading was cancelled; nothing was changed.</source>
        <translation>读频已取消；没有改动任何内容。</translation>
    </message>
    <message>
        <source>Writing was cancelled: the radio is partly written. Please write it again.</source>
        <translation>写频已取消：对讲机只写入了一部分。请重新写频。</translation>
    </message>
    <message>
        <source>All %1 blocks were written; the check was cancelled, so they were not compared.</source>
        <translation>全部 %1 个数据块已写入；检查已取消，所以没有比较。</translation>
    </message>
    <message>
        <source>There is no port %1. Check the name, or plug in the programming cable and choose its port again.</source>
        <translation>没有端口 %1。请检查名称，或者插上写频线后重新选择它的端口。</translation>
    </message>
    <message>
        <source>Permission denied: this user may not open %1. Add yourself to the dialout group with &quot;sudo adduser $USER dialout&quot;, then log out and in again.</source>
        <translation>权限不足：当前用户不能打开 %1。请用“sudo adduser $USER dialout”把自己加入 dialout 组，然后注销并重新登录。</translation>
    </message>
    <message>
        <source>Permission denied: this user may not open %1. Ask the administrator for access to the port.</source>
        <translation>权限不足：当前用户不能打开 %1。请向管理员申请该端口的使用权限。</translation>
    </message>
    <message>
        <source>%1 is in use by another program. Close that program, or choose another port.</source>
        <translation>%1 正被另一个程序使用。请关闭那个程序，或者选择其他端口。</translation>
    </message>
    <message>
        <source>%1 could not be opened (%2).</source>
        <translation>无法打开 %1（%2）。</translation>
    </message>
    <message>
        <source>No answer from the radio on %1. Check that the cable is plugged in at both ends and that the radio is switched on, then try again.</source>
        <translation>%1 上的对讲机没有应答。请检查写频线两端是否插好、对讲机是否已开机，然后重试。</translation>
    </message>
    <message>
        <source>The radio on %1 answered, but did not accept the programming command. Switch the radio off and on again, then try again.</source>
        <translation>%1 上的对讲机有应答，但没有接受编程命令。请将对讲机关机再开机，然后重试。</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>没有改动任何内容。</translation>
    </message>
    <message>
        <source>Block %1 of %2 could not be read from %3: the radio stopped answering or its answers were garbled. Check the cable and that the radio is switched on, then read again. Nothing was changed.</source>
        <translation>无法从 %3 读取第 %1 个数据块（共 %2 个）：对讲机停止应答或应答有误。请检查写频线以及对讲机是否已开机，然后重新读频。没有改动任何内容。</translation>
    </message>
    <message>
        <source>Read %1 blocks from %2 in %3 s.</source>
        <translation>用 %3 秒从 %2 读取了 %1 个数据块。</translation>
    </message>
    <message>
        <source>%1 of %2 blocks were written: the radio is partly written. Write it again.</source>
        <translation>只写入了 %2 个数据块中的 %1 个：对讲机只写入了一部分。请重新写频。</translation>
    </message>
    <message>
        <source>the radio could not be read back to check them</source>
        <translation>无法读回对讲机来检查它们</translation>
    </message>
    <message>
        <source>the radio stopped answering when it was read back to check them</source>
        <translation>读回对讲机检查时对讲机停止了应答</translation>
    </message>
    <message>
        <source>%1 of %2 blocks differ from what was written. Write again; if they still differ, the radio does not keep what it is sent.</source>
        <translation>%2 个数据块中有 %1 个与写入的不同。请重新写频；如果仍然不同，说明对讲机没有保存发给它的数据。</translation>
    </message>
    <message>
        <source>Wrote the on/off flag %1 (0x%2) to %3 in %4 s.</source>
        <translation>用 %4 秒向 %3 写入了开/关标志 %1（0x%2）。</translation>
    </message>
    <message>
        <source>%1 is in use by another program. Close that program, or choose another port. A USB cable just plugged in may be probed by ModemManager for a few seconds: wait and try again, or keep ModemManager away from the cable with a udev rule that sets ID_MM_DEVICE_IGNORE=1 (see the README).</source>
        <translation>%1 正被另一个程序使用。请关闭那个程序，或者选择其他端口。刚插上的 USB 写频线可能会被 ModemManager 探测几秒钟：请稍等后重试，或者用设置 ID_MM_DEVICE_IGNORE=1 的 udev 规则让 ModemManager 不碰这根线（见 README）。</translation>
    </message>
    <message>
        <source>Stopped while waiting for a radio on %1; nothing was written.</source>
        <translation>在等待 %1 上的对讲机时停止；没有写入任何内容。</translation>
    </message>
    <message>
        <source>Writing was cancelled while the radio was read; nothing was written.</source>
        <translation>读取对讲机时写频已取消；没有写入任何内容。</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>没有写入任何内容。</translation>
    </message>
    <message>
        <source>Block %1 of %2 could not be read from %3 to see what differs. Check the cable and that the radio is switched on, then write again. Nothing was written.</source>
        <translation>无法从 %3 读取第 %1 个数据块（共 %2 个）来查看不同之处。请检查写频线以及对讲机是否已开机，然后重新写频。没有写入任何内容。</translation>
    </message>
    <message>
        <source>The radio on %1 already holds this plan: nothing was written (%2 s).</source>
        <translation>%1 上的对讲机已经是这份信道资料：没有写入任何内容（%2 秒）。</translation>
    </message>
    <message>
        <source>%1 changed blocks</source>
        <translation>%1 个有改动的数据块</translation>
    </message>
    <message>
        <source>%1 blocks</source>
        <translation>%1 个数据块</translation>
    </message>
    <message>
        <source>Wrote %1 to %2 in %3 s (not checked).</source>
        <translation>用 %3 秒向 %2 写入了 %1（未检查）。</translation>
    </message>
    <message>
        <source>Wrote %1 to %2 in %3 s, checked: the radio holds what was written.</source>
        <translation>用 %3 秒向 %2 写入了 %1，已检查：对讲机保存的就是写入的内容。</translation>
    </message>
    <message>
        <source>The connection to %1 was lost: the port is gone (its USB cable or adapter was unplugged, or the program serving it ended).%2 Plug the cable in again, choose its port and try again.</source>
        <translation>与 %1 的连接已断开：端口已不存在（USB 写频线或转换器被拔下，或提供该端口的程序已结束）。%2 请重新插好写频线，选择它的端口后再试。</translation>
    </message>
    <message>
        <source>The connection to %1 was lost: the line was hung up (the USB cable or adapter was pulled, or the other end closed the line).%2 Check the cable and that the radio is switched on.</source>
        <translation>与 %1 的连接已断开：线路被挂断（USB 写频线或转换器被拔出，或另一端关闭了线路）。%2 请检查写频线以及对讲机是否已开机。</translation>
    </message>
    <message>
        <source>The connection to %1 was lost: the port reported an input/output error (a loose plug or a failing USB adapter).%2 Check the cable and that the radio is switched on.</source>
        <translation>与 %1 的连接已断开：端口报告输入/输出错误（插头松动或 USB 转换器故障）。%2 请检查写频线以及对讲机是否已开机。</translation>
    </message>
    <message>
        <source>The connection to %1 was lost.%2 Check the cable and that the radio is switched on.</source>
        <translation>与 %1 的连接已断开。%2 请检查写频线以及对讲机是否已开机。</translation>
    </message>
    <message>
        <source>The connection to %1 was lost (the system said: %2).%3 Check the cable and that the radio is switched on.</source>
        <translation>与 %1 的连接已断开（系统提示：%2）。%3 请检查写频线以及对讲机是否已开机。</translation>
    </message>
    <message>
        <source>Block %1 of %2 could not be read from %3 to keep what it holds before writing. Check the cable and that the radio is switched on, then write again. Nothing was written.</source>
        <translation>无法从 %3 读取第 %1 个数据块（共 %2 个），无法在写频前保留对讲机原有数据。请检查写频线以及对讲机是否已开机，然后重新写频。没有写入任何内容。</translation>
    </message>
    <message>
        <source>%1 is not a serial port (a console or a plain file, say). Choose the port of the programming cable.</source>
        <translation>%1 不是串口（例如是控制台或普通文件）。请选择写频线的端口。</translation>
    </message>
    <message>
        <source>The radio on %1 acknowledged the first frames, then stopped answering: %2 of %3 blocks were sent and the last %4 not acknowledged, so the radio is partly written. Check the cable and that the radio is switched on, then write it again.</source>
        <translation>%1 上的对讲机确认了最初的几帧，随后不再应答：已发送 %3 个数据块中的 %2 个，最后 %4 个未被确认，因此对讲机只写入了一部分。请检查写频线以及对讲机是否已开机，然后重新写入。</translation>
    </message>
    <message>
        <source>%1 of %2 frames were not acknowledged by the radio (some radios never do): write with the check after writing, or read the radio, to be sure it holds the plan.</source>
        <translation>对讲机未确认 %2 帧中的 %1 帧（有些对讲机从不确认）：请带写入后检查再写一次，或读频，以确认对讲机保存了这份信道资料。</translation>
    </message>
    <message>
        <source>Check the cable and that the radio is switched on, then read the radio to see what it holds.</source>
        <translation>请检查写频线以及对讲机是否已开机，然后读频查看对讲机中的内容。</translation>
    </message>
    <message>
        <source>All %1 blocks were written, but %2, so none were compared.</source>
        <translation>全部 %1 个数据块已写入，但%2，所以都没有比较。</translation>
    </message>
    <message>
        <source>All %1 blocks were written, but %2, so %3 of them were not compared; the other %4 hold what was written.</source>
        <translation>全部 %1 个数据块已写入，但%2，所以其中 %3 个没有比较；其余 %4 个与写入的内容相同。</translation>
    </message>
    <message>
        <source>the read-back was garbled or missed blocks</source>
        <translation>读回的数据有乱码或缺少数据块</translation>
    </message>
    <message>
        <source>%1 more could not be compared: %2.</source>
        <translation>另有 %1 个无法比较：%2。</translation>
    </message>
    <message>
        <source>The first block was sent, but not known to be written: the radio may be partly written. Write it again.</source>
        <translation>第一个数据块已发出，但不知道是否已写入：对讲机可能只写入了一部分。请重新写入。</translation>
    </message>
</context>
<context>
    <name>RemarksForm</name>
    <message>
        <source>Sure</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Company Name:</source>
        <translation>公司名称：</translation>
    </message>
    <message>
        <source>不能为空</source>
        <translation>不能为空</translation>
    </message>
</context>
<context>
    <name>SaveName</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 已存在。
要替换它吗？</translation>
    </message>
</context>
<context>
    <name>SerialPorts</name>
    <message>
        <source>Prolific PL2303: many cables carry a copy of this chip or an old one, and newer Prolific drivers for Windows refuse them (the Device Manager shows &quot;This device cannot start. (Code 10)&quot; or &quot;PL2303HXA PHASED OUT SINCE 2012&quot;). If so, install the older Prolific driver 3.3.2.102 and keep Windows Update from replacing it, or use a cable with a genuine chip.</source>
        <translation>Prolific PL2303：很多写频线用的是这种芯片的仿制品或老型号，较新的 Windows 版 Prolific 驱动会拒绝它们（设备管理器显示“该设备无法启动。(代码 10)”或“PL2303HXA PHASED OUT SINCE 2012”）。遇到这种情况，请安装较旧的 Prolific 驱动 3.3.2.102，并阻止 Windows 更新替换它；或者换用芯片为正品的写频线。</translation>
    </message>
    <message>
        <source>FTDI adapter with product id 0000: a copy of the FTDI chip that an FTDI driver has disabled. Its product id can be set back to 6001 (with FTDI&apos;s FT_Prog, or with ft232r_prog on Linux); a cable with a genuine chip avoids the trouble.</source>
        <translation>产品 ID 为 0000 的 FTDI 转接器：这是 FTDI 芯片的仿制品，已被 FTDI 驱动禁用。可以把它的产品 ID 改回 6001（用 FTDI 的 FT_Prog，或在 Linux 上用 ft232r_prog）；换用芯片为正品的写频线可以避免这个问题。</translation>
    </message>
    <message>
        <source>FTDI adapter with product id 0000: a copy of the FTDI chip that an FTDI driver for Windows has disabled. Set its product id back to 6001 with ft232r_prog (&quot;ft232r_prog --old-pid 0x0000 --new-pid 0x6001&quot;), or use a cable with a genuine chip.</source>
        <translation>产品 ID 为 0000 的 FTDI 转接器：这是 FTDI 芯片的仿制品，已被 Windows 版 FTDI 驱动禁用。请用 ft232r_prog 把它的产品 ID 改回 6001（“ft232r_prog --old-pid 0x0000 --new-pid 0x6001”），或者换用芯片为正品的写频线。</translation>
    </message>
    <message>
        <source>WCH CH340: on some Linux systems the braille display service brltty takes this adapter as it is plugged in, and its port vanishes a moment later. If it does, remove brltty (&quot;sudo apt remove brltty&quot;), then plug the cable in again.</source>
        <translation>WCH CH340：在某些 Linux 系统上，盲文显示服务 brltty 会在插上这个转接器时占用它，片刻之后端口就消失了。如果出现这种情况，请卸载 brltty（“sudo apt remove brltty”），然后重新插上写频线。</translation>
    </message>
</context>
<context>
    <name>TransferDialog</name>
    <message>
        <source>Compatible timing</source>
        <translation>兼容时序</translation>
    </message>
    <message>
        <source>Sure</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>读频</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>写频</translation>
    </message>
    <message>
        <source>Do you want to Read?</source>
        <translation>确定要读频吗？</translation>
    </message>
    <message>
        <source>Do you want to Write?</source>
        <translation>确定要写频吗？</translation>
    </message>
    <message>
        <source>Waits 70 ms after every frame, for a radio or cable that needs the original rhythm. Slower.</source>
        <translation>每帧之后等待 70 毫秒，用于需要原来节奏的对讲机或写频线。较慢。</translation>
    </message>
    <message>
        <source>Verify after writing</source>
        <translation>写频后校验</translation>
    </message>
    <message>
        <source>Reads the radio back after writing and compares every block.</source>
        <translation>写频后读回对讲机并比较每个数据块。</translation>
    </message>
    <message>
        <source>Port: %1</source>
        <translation>端口：%1</translation>
    </message>
    <message>
        <source>Only changed blocks</source>
        <translation>只写有改动的数据块</translation>
    </message>
    <message>
        <source>Reads the radio first (kept as a backup), then writes and checks only the blocks that differ from it.</source>
        <translation>先读取对讲机（保存为备份），然后只写入并检查与它不同的数据块。</translation>
    </message>
    <message>
        <source>Keep what the radio held</source>
        <translation>保留对讲机原有数据</translation>
    </message>
    <message>
        <source>Reads the radio before writing and keeps what it held as a backup, so that a wrong write can be undone. Untick it only where the time counts: the read takes about half as long as a checked write. &quot;Only changed blocks&quot; reads the radio anyway.</source>
        <translation>写频前先读取对讲机，把原有数据保存为备份，以便撤销错误的写频。只有在时间要紧时才取消勾选：这次读取约需带校验写频一半的时间。勾选“只写有改动的数据块”时无论如何都会读取对讲机。</translation>
    </message>
    <message>
        <source>block %1 of %2</source>
        <translation>第 %1 块，共 %2 块</translation>
    </message>
</context>
<context>
    <name>TransferService</name>
    <message>
        <source>What the radio held before is kept in %1.</source>
        <translation>对讲机原有数据已保存在 %1。</translation>
    </message>
    <message>
        <source>Written against the licence check, for the reason given: &quot;%1&quot;.</source>
        <translation>已越过执照检查写入，所给理由：“%1”。</translation>
    </message>
</context>
<context>
    <name>UserGuideWindow</name>
    <message>
        <source>radioprog user guide</source>
        <translation>radioprog 用户指南</translation>
    </message>
</context>
<context>
    <name>VirtualRadio</name>
    <message>
        <source>Virtual radio</source>
        <translation>虚拟对讲机</translation>
    </message>
</context>
</TS>
