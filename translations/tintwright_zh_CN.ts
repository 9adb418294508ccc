<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>editor::ColorControl</name>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>The red byte plus one, from 1 to 256</source>
        <translation>红色字节加一，从 1 到 256</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>The green byte plus one, from 1 to 256</source>
        <translation>绿色字节加一，从 1 到 256</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>The blue byte plus one, from 1 to 256</source>
        <translation>蓝色字节加一，从 1 到 256</translation>
    </message>
    <message>
        <source>Red byte</source>
        <translation>红色字节</translation>
    </message>
    <message>
        <source>Type the red byte, from 1 to 255</source>
        <translation>输入红色字节，从 1 到 255</translation>
    </message>
    <message>
        <source>Green byte</source>
        <translation>绿色字节</translation>
    </message>
    <message>
        <source>Type the green byte, from 1 to 255</source>
        <translation>输入绿色字节，从 1 到 255</translation>
    </message>
    <message>
        <source>Blue byte</source>
        <translation>蓝色字节</translation>
    </message>
    <message>
        <source>Type the blue byte, from 1 to 255</source>
        <translation>输入蓝色字节，从 1 到 255</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Opens the colour dialog; Space presses it</source>
        <translation>打开颜色对话框；空格键按下它</translation>
    </message>
    <message>
        <source>invalid color!</source>
        <translation>无效的颜色！</translation>
    </message>
</context>
<context>
    <name>editor::ColourChooser</name>
    <message>
        <source>Select Colour</source>
        <translation>选择颜色</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colours</source>
        <translation>添加到自定义颜色(&amp;A)</translation>
    </message>
    <message>
        <source>Puts the new colour into the chosen custom well, then moves to the next</source>
        <translation>把新颜色放进选中的自定义色格，然后移到下一格</translation>
    </message>
    <message>
        <source>&amp;Basic colours</source>
        <translation>基本颜色(&amp;B)</translation>
    </message>
    <message>
        <source>Basic colours</source>
        <translation>基本颜色</translation>
    </message>
    <message>
        <source>Gold, as the game writes gold text</source>
        <translation>金色，即游戏书写金色文字所用的颜色</translation>
    </message>
    <message>
        <source>&amp;Custom colours</source>
        <translation>自定义颜色(&amp;C)</translation>
    </message>
    <message>
        <source>Custom colours</source>
        <translation>自定义颜色</translation>
    </message>
    <message>
        <source>Custom colour %1</source>
        <translation>自定义颜色 %1</translation>
    </message>
    <message>
        <source>Custom colour %1: drop a colour here</source>
        <translation>自定义颜色 %1：把颜色拖放到这里</translation>
    </message>
    <message>
        <source>Hue and saturation</source>
        <translation>色调和饱和度</translation>
    </message>
    <message>
        <source>Left and right change the hue, up and down the saturation; with Shift ten steps at a time</source>
        <translation>左右键改变色调，上下键改变饱和度；按住 Shift 每次十步</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>明度</translation>
    </message>
    <message>
        <source>Up and down change the brightness; Page Up and Page Down ten steps</source>
        <translation>上下键改变亮度；Page Up 和 Page Down 每次十步</translation>
    </message>
    <message>
        <source>Old colour</source>
        <translation>原颜色</translation>
    </message>
    <message>
        <source>The colour the dialog opened on: click to go back to it</source>
        <translation>对话框打开时的颜色：点击可回到它</translation>
    </message>
    <message>
        <source>New colour</source>
        <translation>新颜色</translation>
    </message>
    <message>
        <source>The new colour: drag it onto a custom well</source>
        <translation>新颜色：把它拖到自定义色格上</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>原</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>色调(&amp;E):</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色调</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>饱和度(&amp;S):</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>明度(&amp;V):</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>红(&amp;R):</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>绿(&amp;G):</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>蓝(&amp;U):</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>HTML colour</source>
        <translation>HTML 颜色</translation>
    </message>
    <message>
        <source>&amp;HTML:</source>
        <translation>&amp;HTML:</translation>
    </message>
    <message>
        <source>Not a colour: %1</source>
        <translation>不是颜色：%1</translation>
    </message>
    <message>
        <source>Six hex digits for red, green and blue, as in #FF8040, or a colour name such as orange or player:teal</source>
        <translation>六位十六进制数字表示红、绿、蓝，如 #FF8040；或颜色名称，如 orange 或 player:teal</translation>
    </message>
</context>
<context>
    <name>editor::HueSaturationField</name>
    <message>
        <source>hue %1, saturation %2</source>
        <translation>色调 %1，饱和度 %2</translation>
    </message>
</context>
<context>
    <name>editor::ShownNames</name>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>青色</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>粉色</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation>浅蓝色</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>深绿色</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>棕色</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>褐红色</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>深蓝色</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>绿松石色</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>紫罗兰色</translation>
    </message>
    <message>
        <source>Wheat</source>
        <translation>小麦色</translation>
    </message>
    <message>
        <source>Peach</source>
        <translation>桃色</translation>
    </message>
    <message>
        <source>Mint</source>
        <translation>薄荷色</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>薰衣草色</translation>
    </message>
    <message>
        <source>Coal</source>
        <translation>煤黑色</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>雪白色</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>翡翠色</translation>
    </message>
    <message>
        <source>Peanut</source>
        <translation>花生色</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>金色</translation>
    </message>
    <message>
        <source>rainbow</source>
        <translation>彩虹</translation>
    </message>
    <message>
        <source>the hue circle from red round to red</source>
        <translation>色相环从红色绕一圈回到红色</translation>
    </message>
    <message>
        <source>fire</source>
        <translation>火焰</translation>
    </message>
    <message>
        <source>dark red through orange to pale yellow</source>
        <translation>深红经橙色到浅黄</translation>
    </message>
    <message>
        <source>ice</source>
        <translation>冰霜</translation>
    </message>
    <message>
        <source>white through pale blue to deep blue</source>
        <translation>白色经浅蓝到深蓝</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>黄金</translation>
    </message>
    <message>
        <source>dark gold to bright gold, a pale shine and back</source>
        <translation>暗金到亮金，一抹淡光后返回</translation>
    </message>
</context>
<context>
    <name>mainwindow::COlorMain</name>
    <message>
        <source>Warcaft3 Tintwright:</source>
        <translation>魔兽争霸3 Tintwright:</translation>
    </message>
    <message>
        <source>transparency:</source>
        <translation>透明度:</translation>
    </message>
    <message>
        <source>recommended you keep transperency at 0</source>
        <translation>建议透明度保持为 0</translation>
    </message>
    <message>
        <source>Build It</source>
        <translation>生成</translation>
    </message>
    <message>
        <source>Add To</source>
        <translation>追加</translation>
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
        <source>Sync -&gt;</source>
        <translation>同步 -&gt;</translation>
    </message>
    <message>
        <source>&lt;- Sync</source>
        <translation>&lt;- 同步</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Start colour</source>
        <translation>起始颜色</translation>
    </message>
    <message>
        <source>End colour</source>
        <translation>结束颜色</translation>
    </message>
    <message>
        <source>Input text</source>
        <translation>输入文本</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Transparency value</source>
        <translation>透明度数值</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>透明度</translation>
    </message>
    <message>
        <source>Sync start to end</source>
        <translation>把起始颜色同步到结束颜色</translation>
    </message>
    <message>
        <source>Sync end to start</source>
        <translation>把结束颜色同步到起始颜色</translation>
    </message>
    <message>
        <source>Build HTML</source>
        <translation>生成 HTML</translation>
    </message>
    <message>
        <source>Gradient Designer…</source>
        <translation>渐变设计器…</translation>
    </message>
    <message>
        <source>F2: Game Preview (how the game draws the output, its byte budgets)
F3: Gradient Designer (many colours, colour spaces, steps, presets)</source>
        <translation>F2：游戏预览（游戏如何绘制输出、它的字节限制）
F3：渐变设计器（多种颜色、色彩空间、阶梯、预设）</translation>
    </message>
    <message>
        <source>The output holds a NUL character, which a JASS string cannot hold; nothing was copied.</source>
        <translation>输出中含有 NUL 字符，JASS 字符串无法容纳它；未复制任何内容。</translation>
    </message>
    <message>
        <source>Map Strings…</source>
        <translation>地图字符串…</translation>
    </message>
    <message>
        <source>Game Preview</source>
        <translation>游戏预览</translation>
    </message>
    <message>
        <source>Remove Colour Codes</source>
        <translation>移除颜色代码</translation>
    </message>
    <message>
        <source>Does not fit: %1</source>
        <translation>无法容纳：%1</translation>
    </message>
    <message>
        <source>, already within the budget</source>
        <translation>，已在限制之内</translation>
    </message>
    <message>
        <source>The text to colour. Right-click: Remove Colour Codes</source>
        <translation>要上色的文本。右键：移除颜色代码</translation>
    </message>
    <message>
        <source>The markup to paste into the game. F2: Game Preview, F3: Gradient Designer, Ctrl+Shift+H: Build HTML</source>
        <translation>要粘贴到游戏里的标记。F2：游戏预览，F3：渐变设计器，Ctrl+Shift+H：生成 HTML</translation>
    </message>
    <message>
        <source>The start colour: the whole text&apos;s colour, or where a gradient starts</source>
        <translation>起始颜色：整段文本的颜色，或渐变开始的颜色</translation>
    </message>
    <message>
        <source>The end colour, where a gradient goes when gradients are on</source>
        <translation>结束颜色：渐变开启时渐变到达的颜色</translation>
    </message>
    <message>
        <source>Colour the input into the output; Undo brings the previous output back</source>
        <translation>把输入上色后写入输出；撤销可恢复之前的输出</translation>
    </message>
    <message>
        <source>Append the coloured input to the output</source>
        <translation>把上色后的输入追加到输出</translation>
    </message>
    <message>
        <source>Bring back the output from before the last command</source>
        <translation>恢复上一条命令之前的输出</translation>
    </message>
    <message>
        <source>Bring back the output that Undo replaced</source>
        <translation>恢复被撤销替换掉的输出</translation>
    </message>
    <message>
        <source>Switch between one colour and a gradient from the start colour to the end colour</source>
        <translation>在单一颜色和从起始颜色到结束颜色的渐变之间切换</translation>
    </message>
    <message>
        <source>Copy the start colour to the end colour</source>
        <translation>把起始颜色复制到结束颜色</translation>
    </message>
    <message>
        <source>Copy the end colour to the start colour</source>
        <translation>把结束颜色复制到起始颜色</translation>
    </message>
    <message>
        <source>Empty the output</source>
        <translation>清空输出</translation>
    </message>
    <message>
        <source>Put the whole output on the clipboard</source>
        <translation>把整个输出放到剪贴板</translation>
    </message>
    <message>
        <source>The transparency byte of the colour codes</source>
        <translation>颜色代码的透明度字节</translation>
    </message>
    <message>
        <source>The transparency slider&apos;s position</source>
        <translation>透明度滑块的位置</translation>
    </message>
    <message>
        <source>Click for the output as HTML font tags, or press Ctrl+Shift+H</source>
        <translation>点击得到 HTML font 标签形式的输出，或按 Ctrl+Shift+H</translation>
    </message>
    <message>
        <source>Gradients are OFF</source>
        <translation>渐变：关</translation>
    </message>
    <message>
        <source>Gradients are ON</source>
        <translation>渐变：开</translation>
    </message>
    <message>
        <source>HTML build</source>
        <translation>生成 HTML</translation>
    </message>
    <message>
        <source>Gradient Designer: Build</source>
        <translation>渐变设计器：生成</translation>
    </message>
    <message>
        <source>Gradient Designer: Add</source>
        <translation>渐变设计器：追加</translation>
    </message>
    <message>
        <source>Restored: %1, %2</source>
        <translation>已恢复：%1，%2</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>压缩</translation>
    </message>
    <message>
        <source>Fit: %1</source>
        <translation>适配：%1</translation>
    </message>
    <message>
        <source>Output &amp;History…</source>
        <translation>输出历史(&amp;H)…</translation>
    </message>
</context>
<context>
    <name>mainwindow::GamePreview</name>
    <message>
        <source>Compact</source>
        <translation>压缩</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>适配</translation>
    </message>
    <message>
        <source>Split into lines</source>
        <translation>拆分成行</translation>
    </message>
    <message>
        <source>History…</source>
        <translation>历史…</translation>
    </message>
    <message>
        <source>Game Preview</source>
        <translation>游戏预览</translation>
    </message>
    <message>
        <source>Game text</source>
        <translation>游戏文本</translation>
    </message>
    <message>
        <source>The output as the game draws it; the arrow keys scroll it</source>
        <translation>游戏绘制出的输出；方向键可滚动</translation>
    </message>
    <message>
        <source>The output as the game draws it</source>
        <translation>游戏绘制出的输出</translation>
    </message>
    <message>
        <source>The output&apos;s length; the game counts UTF-8 bytes</source>
        <translation>输出的长度；游戏按 UTF-8 字节计数</translation>
    </message>
    <message>
        <source>%1 bytes of one line,
%2</source>
        <translation>每行 %1 字节，
%2</translation>
    </message>
    <message>
        <source>bytes typed</source>
        <translation>输入的字节数</translation>
    </message>
    <message>
        <source>The budget Fit makes the output fit</source>
        <translation>“适配”让输出符合的限制</translation>
    </message>
    <message>
        <source>Budget to fit</source>
        <translation>要适配的限制</translation>
    </message>
    <message>
        <source>Budgets</source>
        <translation>限制</translation>
    </message>
    <message>
        <source> bytes</source>
        <translation> 字节</translation>
    </message>
    <message>
        <source>The budget in UTF-8 bytes; typing a number here chooses &quot;bytes typed&quot;</source>
        <translation>以 UTF-8 字节计的限制；在这里输入数字即选中“输入的字节数”</translation>
    </message>
    <message>
        <source>Budget in bytes</source>
        <translation>以字节计的限制</translation>
    </message>
    <message>
        <source>What the last Fit did</source>
        <translation>上一次适配做了什么</translation>
    </message>
    <message>
        <source>Every output of this run, to bring one back</source>
        <translation>本次运行的每个输出，可找回其中一个</translation>
    </message>
    <message>
        <source>Cuts the output into chat lines within the budget, each opening
with the colour in force; a line breaks after a space</source>
        <translation>把输出拆分成符合限制的聊天行，每行以当时生效的颜色开头；
在空格之后断行</translation>
    </message>
    <message>
        <source>Chat lines</source>
        <translation>聊天行</translation>
    </message>
    <message>
        <source>The chat lines with their sizes</source>
        <translation>聊天行及其大小</translation>
    </message>
    <message>
        <source>Copy line and choose the next</source>
        <translation>复制该行并选中下一行</translation>
    </message>
    <message>
        <source>Copies the chosen line and chooses the next (F8)</source>
        <translation>复制选中的行并选中下一行 (F8)</translation>
    </message>
    <message>
        <source>Cannot split: %1</source>
        <translation>无法拆分：%1</translation>
    </message>
    <message>
        <source>%1. %2 bytes: %3</source>
        <translation>%1. %2 字节：%3</translation>
    </message>
    <message>
        <source>%1 line of at most %2 bytes</source>
        <translation>%1 行，每行最多 %2 字节</translation>
    </message>
    <message>
        <source>%1 lines of at most %2 bytes</source>
        <translation>%1 行，每行最多 %2 字节</translation>
    </message>
    <message>
        <source>Copy line %1 of %2</source>
        <translation>复制第 %1 行（共 %2 行）</translation>
    </message>
    <message>
        <source>Copy line</source>
        <translation>复制行</translation>
    </message>
    <message>
        <source>Showing the first %1 of %2 drawn characters</source>
        <translation>显示了 %2 个绘制字符中的前 %1 个</translation>
    </message>
    <message>
        <source>Fit rewrites game colour codes; HTML font tags stay as built</source>
        <translation>“适配”改写游戏颜色代码；HTML font 标签保持生成时的样子</translation>
    </message>
    <message>
        <source>Rewrites the output in the finest form of the first step
within the budget: as it is, compact, near colours merged,
bands of one colour, one colour; Undo brings it back</source>
        <translation>以限制内第一种可行形式中最精细的形式改写输出：
原样、压缩、合并相近颜色、
单色色带、单一颜色；撤销可恢复</translation>
    </message>
    <message>
        <source>Compact rewrites game colour codes; HTML font tags stay as built</source>
        <translation>“压缩”改写游戏颜色代码；HTML font 标签保持生成时的样子</translation>
    </message>
    <message>
        <source>Rewrites the output with one colour code per run of one colour; Undo brings it back</source>
        <translation>改写输出，每段同色文字只用一个颜色代码；撤销可恢复</translation>
    </message>
    <message>
        <source>%1 characters, %2 UTF-8 bytes</source>
        <translation>%1 个字符，%2 个 UTF-8 字节</translation>
    </message>
    <message>
        <source>Unverified: no source is known for 127 bytes,
nor the game version it held in.
A chat line longer than that may be cut.</source>
        <translation>未经核实：127 字节的出处不明，
适用的游戏版本也不明。
更长的聊天行可能被截断。</translation>
    </message>
    <message>
        <source>A lobby sender over 254 bytes is kicked:
the public gowarcraft3 library,
network/lobby/lobby.go.</source>
        <translation>大厅中超过 254 字节的发送者会被踢出：
公开的 gowarcraft3 库，
network/lobby/lobby.go。</translation>
    </message>
    <message>
        <source>A string of the map&apos;s object data (names, tooltips, descriptions)
over 1023 bytes crashes the game when a saved game is loaded;
map makers&apos; reports, game version not recorded.
A building&apos;s extended tooltip itself holds 8191 characters
(seen in 1.32.10), but a map that may be saved keeps to 1023.</source>
        <translation>地图物体数据中的字符串（名称、提示、说明）
超过 1023 字节时，读取存档会使游戏崩溃；
来自地图作者的报告，未记录游戏版本。
建筑的扩展提示本身可容纳 8191 个字符
（见于 1.32.10），但可存档的地图应保持在 1023 以内。</translation>
    </message>
    <message>
        <source>A string in the map&apos;s script holds about 4096 characters;
map makers&apos; reports, game version not recorded.</source>
        <translation>地图脚本中的字符串约可容纳 4096 个字符；
来自地图作者的报告，未记录游戏版本。</translation>
    </message>
    <message>
        <source>chat line</source>
        <translation>聊天行</translation>
    </message>
    <message>
        <source>lobby chat</source>
        <translation>大厅聊天</translation>
    </message>
    <message>
        <source>object data string</source>
        <translation>物体数据字符串</translation>
    </message>
    <message>
        <source>script string</source>
        <translation>脚本字符串</translation>
    </message>
    <message>
        <source>Battle.net chat</source>
        <translation>Battle.net 聊天</translation>
    </message>
    <message>
        <source>224 bytes with the terminating NUL, the public protocol documentation of packet 0x0E</source>
        <translation>含结尾 NUL 共 224 字节，公开的协议文档，0x0E 数据包</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 字节</translation>
    </message>
    <message>
        <source>%1 bytes, unverified</source>
        <translation>%1 字节，未经核实</translation>
    </message>
    <message>
        <source>%1 (%2): %3 over</source>
        <translation>%1（%2）：超出 %3</translation>
    </message>
</context>
<context>
    <name>mainwindow::GradientDesigner</name>
    <message>
        <source>Gradient Designer</source>
        <translation>渐变设计器</translation>
    </message>
    <message>
        <source>Click the strip to add a stop, drag a handle to move it,
double-click it to choose its colour.
Keys: Left and Right select, Shift moves by 0.01,
Insert adds, Delete removes, Enter chooses the colour</source>
        <translation>点击色带添加色标，拖动手柄移动它，
双击选择它的颜色。
按键：左右键选择，Shift 每次移动 0.01，
Insert 添加，Delete 删除，Enter 选择颜色</translation>
    </message>
    <message>
        <source>Gradient stops</source>
        <translation>渐变色标</translation>
    </message>
    <message>
        <source>The selected stop&apos;s position, from 0 to 1</source>
        <translation>选中色标的位置，从 0 到 1</translation>
    </message>
    <message>
        <source>Stop position</source>
        <translation>色标位置</translation>
    </message>
    <message>
        <source>The selected stop&apos;s colour: #RRGGBB, a CSS colour name or player:NAME</source>
        <translation>选中色标的颜色：#RRGGBB、CSS 颜色名称或 player:NAME</translation>
    </message>
    <message>
        <source>Stop colour</source>
        <translation>色标颜色</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>选择…</translation>
    </message>
    <message>
        <source>Choose the selected stop&apos;s colour in the colour dialog</source>
        <translation>在颜色对话框中选择选中色标的颜色</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Remove the selected stop; the last one stays</source>
        <translation>删除选中的色标；最后一个会保留</translation>
    </message>
    <message>
        <source>The colour space the gradient runs through between stops</source>
        <translation>渐变在色标之间经过的色彩空间</translation>
    </message>
    <message>
        <source>Straight between the bytes, as Build It</source>
        <translation>字节之间直线过渡，与“生成”相同</translation>
    </message>
    <message>
        <source>Even lightness, no muddy middle</source>
        <translation>亮度均匀，中间不发浑</translation>
    </message>
    <message>
        <source>Round the hue circle, brightness as value</source>
        <translation>沿色相环，亮度按明度 (value)</translation>
    </message>
    <message>
        <source>Round the hue circle at an even lightness</source>
        <translation>沿色相环，亮度均匀</translation>
    </message>
    <message>
        <source>Even lightness as CSS lab() measures it</source>
        <translation>亮度均匀，按 CSS lab() 的度量</translation>
    </message>
    <message>
        <source>Round the hue circle as CSS lch() measures it</source>
        <translation>沿色相环，按 CSS lch() 的度量</translation>
    </message>
    <message>
        <source>Round the hue circle, brightness as lightness</source>
        <translation>沿色相环，亮度按亮度 (lightness)</translation>
    </message>
    <message>
        <source>Colour space</source>
        <translation>色彩空间</translation>
    </message>
    <message>
        <source>Colour spaces</source>
        <translation>色彩空间列表</translation>
    </message>
    <message>
        <source>Which way round the hue circle the gradient turns between two stops, in OkLCh, CIE LCh, HSL and HSV</source>
        <translation>在 OkLCh、CIE LCh、HSL 和 HSV 中，渐变在两个色标之间沿色相环转向哪一边</translation>
    </message>
    <message>
        <source>shorter way</source>
        <translation>较短路径</translation>
    </message>
    <message>
        <source>longer way</source>
        <translation>较长路径</translation>
    </message>
    <message>
        <source>Hue direction</source>
        <translation>色相方向</translation>
    </message>
    <message>
        <source>Hue directions</source>
        <translation>色相方向列表</translation>
    </message>
    <message>
        <source>Hard steps: the text in this many bands of one colour each, the first in the first stop&apos;s colour and the last in the last&apos;s</source>
        <translation>硬阶梯：文本分成这么多条单色色带，第一条为第一个色标的颜色，最后一条为最后一个色标的颜色</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>阶梯</translation>
    </message>
    <message>
        <source>Replace the stops with a named gradient</source>
        <translation>用命名的渐变替换色标</translation>
    </message>
    <message>
        <source>Preset…</source>
        <translation>预设…</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>预设列表</translation>
    </message>
    <message>
        <source>&amp;Reverse</source>
        <translation>反转(&amp;R)</translation>
    </message>
    <message>
        <source>Mirror the stops: the last colour comes first</source>
        <translation>镜像色标：最后的颜色排到最前</translation>
    </message>
    <message>
        <source>Spread &amp;evenly</source>
        <translation>均匀分布(&amp;E)</translation>
    </message>
    <message>
        <source>Put the stops at even distances from 0 to 1</source>
        <translation>把色标按相等间距放在 0 到 1 之间</translation>
    </message>
    <message>
        <source>From e&amp;ditors</source>
        <translation>取自编辑器(&amp;D)</translation>
    </message>
    <message>
        <source>Start again from the main window&apos;s two colours and transparency</source>
        <translation>从主窗口的两种颜色和透明度重新开始</translation>
    </message>
    <message>
        <source>The game&apos;s player colours and its gold text colour</source>
        <translation>游戏的玩家颜色及其金色文字颜色</translation>
    </message>
    <message>
        <source>Player colours</source>
        <translation>玩家颜色</translation>
    </message>
    <message>
        <source>Give the selected stop the colour %1</source>
        <translation>把选中色标设为颜色 %1</translation>
    </message>
    <message>
        <source>last character on the last colour</source>
        <translation>最后一个字符用最后的颜色</translation>
    </message>
    <message>
        <source>The last character gets the last stop&apos;s colour exactly</source>
        <translation>最后一个字符正好取得最后一个色标的颜色</translation>
    </message>
    <message>
        <source>no code on spaces</source>
        <translation>空格不加代码</translation>
    </message>
    <message>
        <source>Leave spaces, tabs and line breaks without a colour code</source>
        <translation>空格、制表符和换行不加颜色代码</translation>
    </message>
    <message>
        <source>Write a code only where the colour changes</source>
        <translation>只在颜色变化处写代码</translation>
    </message>
    <message>
        <source>each line its own gradient</source>
        <translation>每行单独渐变</translation>
    </message>
    <message>
        <source>Run the gradient over each line of the input anew</source>
        <translation>在输入的每一行上重新运行渐变</translation>
    </message>
    <message>
        <source>The input&apos;s first line as the game draws it with this gradient</source>
        <translation>输入的第一行在游戏中以此渐变绘制的样子</translation>
    </message>
    <message>
        <source>Drawn line</source>
        <translation>绘制的行</translation>
    </message>
    <message>
        <source>Copy as co&amp;mmand line</source>
        <translation>复制为命令行(&amp;M)</translation>
    </message>
    <message>
        <source>Put the tintwright-cli command that writes the same output on the clipboard</source>
        <translation>把写出相同输出的 tintwright-cli 命令放到剪贴板</translation>
    </message>
    <message>
        <source>&amp;Build</source>
        <translation>生成(&amp;B)</translation>
    </message>
    <message>
        <source>Colour the input with this gradient into the output; Undo brings the previous output back</source>
        <translation>用此渐变为输入上色并写入输出；撤销可恢复之前的输出</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>追加(&amp;A)</translation>
    </message>
    <message>
        <source>Append the input coloured with this gradient to the output; Undo brings the previous output back</source>
        <translation>把用此渐变上色的输入追加到输出；撤销可恢复之前的输出</translation>
    </message>
    <message>
        <source>&amp;Position:</source>
        <translation>位置(&amp;P):</translation>
    </message>
    <message>
        <source>C&amp;olour:</source>
        <translation>颜色(&amp;O):</translation>
    </message>
    <message>
        <source>&amp;Space:</source>
        <translation>空间(&amp;S):</translation>
    </message>
    <message>
        <source>&amp;Hue:</source>
        <translation>色相(&amp;H):</translation>
    </message>
    <message>
        <source>S&amp;teps:</source>
        <translation>阶梯(&amp;T):</translation>
    </message>
    <message>
        <source>Pla&amp;yer colours:</source>
        <translation>玩家颜色(&amp;Y):</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a position: type a number from 0 to 1</source>
        <translation>“%1”不是位置：请输入 0 到 1 之间的数字</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a colour: type #RRGGBB, a CSS colour name such as gold, or player:NAME</source>
        <translation>“%1”不是颜色：请输入 #RRGGBB、CSS 颜色名称（如 gold）或 player:NAME</translation>
    </message>
    <message>
        <source>compact</source>
        <translation>压缩</translation>
    </message>
    <message>
        <source>Gradient designs (*.json);;All files (*)</source>
        <translation>渐变设计 (*.json);;所有文件 (*)</translation>
    </message>
    <message>
        <source>The shell the command line is copied for and pasted from</source>
        <translation>复制命令行所针对、粘贴命令行所来自的 shell</translation>
    </message>
    <message>
        <source>POSIX shell</source>
        <translation>POSIX shell</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>Shell</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>Shell 列表</translation>
    </message>
    <message>
        <source>Paste command &amp;line</source>
        <translation>粘贴命令行(&amp;L)</translation>
    </message>
    <message>
        <source>Take the design from a tintwright-cli command line on the clipboard, written for the shell beside it</source>
        <translation>从剪贴板中为旁边的 shell 写的 tintwright-cli 命令行取得设计</translation>
    </message>
    <message>
        <source>Sa&amp;ve Design…</source>
        <translation>保存设计(&amp;V)…</translation>
    </message>
    <message>
        <source>Save the stops, the space, the steps and the options to a file; tintwright-cli --design FILE writes what Build writes</source>
        <translation>把色标、色彩空间、阶梯和选项保存到文件；tintwright-cli --design 文件 会写出与“生成”相同的内容</translation>
    </message>
    <message>
        <source>Ope&amp;n Design…</source>
        <translation>打开设计(&amp;N)…</translation>
    </message>
    <message>
        <source>Replace the design by one saved to a file</source>
        <translation>用文件中保存的设计替换当前设计</translation>
    </message>
    <message>
        <source>What the last save, open, copy or paste did</source>
        <translation>上一次保存、打开、复制或粘贴做了什么</translation>
    </message>
    <message>
        <source>Designer message</source>
        <translation>设计器消息</translation>
    </message>
    <message>
        <source>&amp;for:</source>
        <translation>用于(&amp;F):</translation>
    </message>
    <message>
        <source>%1 Nothing was copied.</source>
        <translation>%1 未复制任何内容。</translation>
    </message>
    <message>
        <source>Copied the command line for %1.</source>
        <translation>已复制用于 %1 的命令行。</translation>
    </message>
    <message>
        <source>The clipboard holds no command line for %1: it has %2.</source>
        <translation>剪贴板中没有用于 %1 的命令行：其中是 %2。</translation>
    </message>
    <message>
        <source>Took the design from the command line.</source>
        <translation>已从命令行取得设计。</translation>
    </message>
    <message>
        <source>Save Design</source>
        <translation>保存设计</translation>
    </message>
    <message>
        <source>The design was not saved to %1: %2.</source>
        <translation>设计未保存到 %1：%2。</translation>
    </message>
    <message>
        <source>Saved the design to %1.</source>
        <translation>已把设计保存到 %1。</translation>
    </message>
    <message>
        <source>Open Design</source>
        <translation>打开设计</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>无法读取 %1：%2。</translation>
    </message>
    <message>
        <source>%1 was not opened. %2</source>
        <translation>未打开 %1。%2</translation>
    </message>
    <message>
        <source>Opened the design %1.</source>
        <translation>已打开设计 %1。</translation>
    </message>
</context>
<context>
    <name>mainwindow::MapStringsWindow</name>
    <message>
        <source>&amp;Open…</source>
        <translation>打开(&amp;O)…</translation>
    </message>
    <message>
        <source>Open &amp;Folder Map…</source>
        <translation>打开文件夹地图(&amp;F)…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>另存为(&amp;A)…</translation>
    </message>
    <message>
        <source>O&amp;ver its limit</source>
        <translation>超出限制(&amp;V)</translation>
    </message>
    <message>
        <source>To &amp;Input</source>
        <translation>送到输入(&amp;I)</translation>
    </message>
    <message>
        <source>Colour with the &amp;Designer</source>
        <translation>用设计器上色(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Put Back</source>
        <translation>写回(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Colour Chosen</source>
        <translation>为所选上色(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Remove Codes</source>
        <translation>移除代码(&amp;R)</translation>
    </message>
    <message>
        <source>Map Strings</source>
        <translation>地图字符串</translation>
    </message>
    <message>
        <source>Opens a map (.w3m, .w3x) or a string table (.wts)</source>
        <translation>打开地图 (.w3m, .w3x) 或字符串表 (.wts)</translation>
    </message>
    <message>
        <source>Opens a folder map: a folder holding the map&apos;s files</source>
        <translation>打开文件夹地图：存放地图文件的文件夹</translation>
    </message>
    <message>
        <source>Writes the changed texts into the map; before the first save a backup of the map as it was goes beside it (NAME.bak)</source>
        <translation>把改动的文本写入地图；首次保存前，会在旁边放一份地图原样的备份 (NAME.bak)</translation>
    </message>
    <message>
        <source>Writes the map with its changes to a new file</source>
        <translation>把带改动的地图写入新文件</translation>
    </message>
    <message>
        <source>Which of the map&apos;s string tables is listed</source>
        <translation>列出地图的哪个字符串表</translation>
    </message>
    <message>
        <source>String table</source>
        <translation>字符串表</translation>
    </message>
    <message>
        <source>String tables</source>
        <translation>字符串表列表</translation>
    </message>
    <message>
        <source>Lists the entries whose label or drawn text holds these words</source>
        <translation>列出标签或绘制文本含有这些词的条目</translation>
    </message>
    <message>
        <source>Filter by text or label</source>
        <translation>按文本或标签筛选</translation>
    </message>
    <message>
        <source>Lists the entries that this file of the map refers to</source>
        <translation>列出地图中这个文件引用的条目</translation>
    </message>
    <message>
        <source>Filter by file</source>
        <translation>按文件筛选</translation>
    </message>
    <message>
        <source>Files of the map</source>
        <translation>地图中的文件</translation>
    </message>
    <message>
        <source>Lists only the entries longer than the game takes</source>
        <translation>只列出超过游戏上限的条目</translation>
    </message>
    <message>
        <source>The entries of the string table; the text as the game draws it, its size against its limit in UTF-8 bytes</source>
        <translation>字符串表的条目；游戏绘制出的文本，及其相对于上限的 UTF-8 字节大小</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>条目</translation>
    </message>
    <message>
        <source>Puts the chosen entry&apos;s text, codes and all, in the input box</source>
        <translation>把所选条目的文本连同代码放进输入框</translation>
    </message>
    <message>
        <source>Puts the chosen entry&apos;s drawn text in the input box and opens the Gradient Designer</source>
        <translation>把所选条目的绘制文本放进输入框并打开渐变设计器</translation>
    </message>
    <message>
        <source>Writes the output box&apos;s text into the chosen entry (Ctrl+Z here takes it back)</source>
        <translation>把输出框的文本写入所选条目（在此按 Ctrl+Z 可撤回）</translation>
    </message>
    <message>
        <source>Colours the drawn text of each chosen entry on its own with the Gradient Designer&apos;s gradient</source>
        <translation>用渐变设计器的渐变分别为每个所选条目的绘制文本上色</translation>
    </message>
    <message>
        <source>Takes the colour codes out of every chosen entry</source>
        <translation>移除每个所选条目中的颜色代码</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>The map has changes that are not saved. Save them?</source>
        <translation>地图有未保存的改动。要保存吗？</translation>
    </message>
    <message>
        <source>Open a Map</source>
        <translation>打开地图</translation>
    </message>
    <message>
        <source>Maps and string tables (*.w3m *.w3x *.wts);;All files (*)</source>
        <translation>地图和字符串表 (*.w3m *.w3x *.wts);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Open a Folder Map</source>
        <translation>打开文件夹地图</translation>
    </message>
    <message>
        <source>Save the Map As</source>
        <translation>地图另存为</translation>
    </message>
    <message>
        <source>The map&apos;s own table</source>
        <translation>地图自身的表</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>已打开 %1</translation>
    </message>
    <message>
        <source>Not saved: the backup could not be made: %1</source>
        <translation>未保存：无法创建备份：%1</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>未保存：%1</translation>
    </message>
    <message>
        <source>Saved; the map as it was is in %1</source>
        <translation>已保存；地图原样保存在 %1</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>已另存为 %1</translation>
    </message>
    <message>
        <source>(a later entry of this id, not used) </source>
        <translation>（此 ID 的后一个条目，未使用） </translation>
    </message>
    <message>
        <source>UTF-8 bytes of the text / the most the game takes (%1)</source>
        <translation>文本的 UTF-8 字节数 / 游戏接受的上限（%1）</translation>
    </message>
    <message>
        <source>object data</source>
        <translation>物体数据</translation>
    </message>
    <message>
        <source>other strings</source>
        <translation>其他字符串</translation>
    </message>
    <message>
        <source>Every file</source>
        <translation>所有文件</translation>
    </message>
    <message>
        <source>Map Strings*</source>
        <translation>地图字符串*</translation>
    </message>
    <message>
        <source>Put Back into %1</source>
        <translation>写回 %1</translation>
    </message>
    <message>
        <source>Colour %1 entries</source>
        <translation>为 %1 个条目上色</translation>
    </message>
    <message>
        <source>Remove the codes of %1 entries</source>
        <translation>移除 %1 个条目的代码</translation>
    </message>
    <message>
        <source>Entry %1 cannot hold that text: %2</source>
        <translation>条目 %1 无法容纳该文本：%2</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>已撤销：%1</translation>
    </message>
    <message>
        <source>Colour entry %1</source>
        <translation>为条目 %1 上色</translation>
    </message>
    <message>
        <source>Remove the codes of entry %1</source>
        <translation>移除条目 %1 的代码</translation>
    </message>
    <message>
        <source>&amp;Map:</source>
        <translation>地图(&amp;M):</translation>
    </message>
    <message>
        <source>The map open; type or paste the path of a map, a folder map or a string table and press Enter to open it</source>
        <translation>当前打开的地图；输入或粘贴地图、文件夹地图或字符串表的路径，按 Enter 打开</translation>
    </message>
    <message>
        <source>Map path</source>
        <translation>地图路径</translation>
    </message>
    <message>
        <source>No map open: type its path, Open, Open Folder Map or drop one here</source>
        <translation>未打开地图：输入其路径，点“打开”“打开文件夹地图”，或把地图拖到这里</translation>
    </message>
</context>
<context>
    <name>mainwindow::OutputHistoryWindow</name>
    <message>
        <source>&amp;Restore</source>
        <translation>恢复(&amp;R)</translation>
    </message>
    <message>
        <source>Output History</source>
        <translation>输出历史</translation>
    </message>
    <message>
        <source>Outputs of this run</source>
        <translation>本次运行的输出</translation>
    </message>
    <message>
        <source>Newest first; Enter puts the chosen one back in the output box</source>
        <translation>最新的在前；Enter 把所选输出放回输出框</translation>
    </message>
    <message>
        <source>Every output of this run, newest first; kept until the window closes, never saved</source>
        <translation>本次运行的每个输出，最新的在前；保留到窗口关闭，从不保存</translation>
    </message>
    <message>
        <source>Chosen output as the game draws it</source>
        <translation>所选输出在游戏中绘制的样子</translation>
    </message>
    <message>
        <source>Puts the chosen output back in the output box; Undo brings back the one it replaces</source>
        <translation>把所选输出放回输出框；撤销可恢复被它替换的输出</translation>
    </message>
    <message>
        <source>%1 older outputs were let go to keep the history within 128 MB</source>
        <translation>为使历史保持在 128 MB 以内，已丢弃 %1 个较早的输出</translation>
    </message>
    <message>
        <source>No output yet</source>
        <translation>还没有输出</translation>
    </message>
    <message>
        <source>%1, %2: %3 characters, %4 UTF-8 bytes</source>
        <translation>%1，%2：%3 个字符，%4 个 UTF-8 字节</translation>
    </message>
    <message>
        <source>edited in the output box</source>
        <translation>在输出框中编辑</translation>
    </message>
</context>
<context>
    <name>mainwindow::StopBar</name>
    <message>
        <source>Gradient stops</source>
        <translation>渐变色标</translation>
    </message>
    <message>
        <source>Stop %1 of %2 at %3 in %4. Left and Right select a stop, Shift moves it, Insert adds one, Delete removes it, Enter chooses its colour.</source>
        <translation>第 %1 个色标（共 %2 个），位置 %3，颜色 %4。左右键选择色标，Shift 移动它，Insert 添加，Delete 删除，Enter 选择它的颜色。</translation>
    </message>
</context>
</TS>
