<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>editor::ColorControl</name>
    <message>
        <source>Red</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>The red byte plus one, from 1 to 256</source>
        <translation>빨강 바이트 더하기 1, 1부터 256까지</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>초록</translation>
    </message>
    <message>
        <source>The green byte plus one, from 1 to 256</source>
        <translation>초록 바이트 더하기 1, 1부터 256까지</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>The blue byte plus one, from 1 to 256</source>
        <translation>파랑 바이트 더하기 1, 1부터 256까지</translation>
    </message>
    <message>
        <source>Red byte</source>
        <translation>빨강 바이트</translation>
    </message>
    <message>
        <source>Type the red byte, from 1 to 255</source>
        <translation>빨강 바이트를 입력하세요, 1부터 255까지</translation>
    </message>
    <message>
        <source>Green byte</source>
        <translation>초록 바이트</translation>
    </message>
    <message>
        <source>Type the green byte, from 1 to 255</source>
        <translation>초록 바이트를 입력하세요, 1부터 255까지</translation>
    </message>
    <message>
        <source>Blue byte</source>
        <translation>파랑 바이트</translation>
    </message>
    <message>
        <source>Type the blue byte, from 1 to 255</source>
        <translation>파랑 바이트를 입력하세요, 1부터 255까지</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>색</translation>
    </message>
    <message>
        <source>Opens the colour dialog; Space presses it</source>
        <translation>색 대화 상자를 엽니다. 스페이스로 누릅니다</translation>
    </message>
    <message>
        <source>invalid color!</source>
        <translation>잘못된 색입니다!</translation>
    </message>
</context>
<context>
    <name>editor::ColourChooser</name>
    <message>
        <source>Select Colour</source>
        <translation>색 선택</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colours</source>
        <translation>사용자 지정 색에 추가(&amp;A)</translation>
    </message>
    <message>
        <source>Puts the new colour into the chosen custom well, then moves to the next</source>
        <translation>새 색을 선택한 사용자 지정 칸에 넣고 다음 칸으로 넘어갑니다</translation>
    </message>
    <message>
        <source>&amp;Basic colours</source>
        <translation>기본 색(&amp;B)</translation>
    </message>
    <message>
        <source>Basic colours</source>
        <translation>기본 색</translation>
    </message>
    <message>
        <source>Gold, as the game writes gold text</source>
        <translation>금색, 게임이 금색 글자를 쓰는 색</translation>
    </message>
    <message>
        <source>&amp;Custom colours</source>
        <translation>사용자 지정 색(&amp;C)</translation>
    </message>
    <message>
        <source>Custom colours</source>
        <translation>사용자 지정 색</translation>
    </message>
    <message>
        <source>Custom colour %1</source>
        <translation>사용자 지정 색 %1</translation>
    </message>
    <message>
        <source>Custom colour %1: drop a colour here</source>
        <translation>사용자 지정 색 %1: 여기에 색을 놓으세요</translation>
    </message>
    <message>
        <source>Hue and saturation</source>
        <translation>색조와 채도</translation>
    </message>
    <message>
        <source>Left and right change the hue, up and down the saturation; with Shift ten steps at a time</source>
        <translation>왼쪽·오른쪽은 색조, 위·아래는 채도를 바꿉니다. Shift를 누르면 한 번에 열 단계</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>명도</translation>
    </message>
    <message>
        <source>Up and down change the brightness; Page Up and Page Down ten steps</source>
        <translation>위·아래는 밝기를 바꿉니다. Page Up과 Page Down은 열 단계</translation>
    </message>
    <message>
        <source>Old colour</source>
        <translation>이전 색</translation>
    </message>
    <message>
        <source>The colour the dialog opened on: click to go back to it</source>
        <translation>대화 상자가 열릴 때의 색: 클릭하면 그 색으로 돌아갑니다</translation>
    </message>
    <message>
        <source>New colour</source>
        <translation>새 색</translation>
    </message>
    <message>
        <source>The new colour: drag it onto a custom well</source>
        <translation>새 색: 사용자 지정 칸으로 끌어다 놓으세요</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>New</source>
        <translation>새 색</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>색조(&amp;E):</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>색조</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>채도(&amp;S):</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>채도</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>명도(&amp;V):</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>빨강(&amp;R):</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>초록(&amp;G):</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>초록</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>파랑(&amp;U):</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>HTML colour</source>
        <translation>HTML 색</translation>
    </message>
    <message>
        <source>&amp;HTML:</source>
        <translation>&amp;HTML:</translation>
    </message>
    <message>
        <source>Not a colour: %1</source>
        <translation>색이 아닙니다: %1</translation>
    </message>
    <message>
        <source>Six hex digits for red, green and blue, as in #FF8040, or a colour name such as orange or player:teal</source>
        <translation>빨강, 초록, 파랑을 나타내는 16진수 여섯 자리(예: #FF8040) 또는 orange나 player:teal 같은 색 이름</translation>
    </message>
</context>
<context>
    <name>editor::HueSaturationField</name>
    <message>
        <source>hue %1, saturation %2</source>
        <translation>색조 %1, 채도 %2</translation>
    </message>
</context>
<context>
    <name>editor::ShownNames</name>
    <message>
        <source>Red</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>청록</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>보라</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>노랑</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>주황</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>초록</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>분홍</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>회색</translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation>하늘색</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>진초록</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>갈색</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>적갈색</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>남색</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>터키석색</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>제비꽃색</translation>
    </message>
    <message>
        <source>Wheat</source>
        <translation>밀색</translation>
    </message>
    <message>
        <source>Peach</source>
        <translation>복숭아색</translation>
    </message>
    <message>
        <source>Mint</source>
        <translation>민트</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>라벤더</translation>
    </message>
    <message>
        <source>Coal</source>
        <translation>석탄색</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>눈색</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>에메랄드</translation>
    </message>
    <message>
        <source>Peanut</source>
        <translation>땅콩색</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>금색</translation>
    </message>
    <message>
        <source>rainbow</source>
        <translation>무지개</translation>
    </message>
    <message>
        <source>the hue circle from red round to red</source>
        <translation>빨강에서 색상환을 한 바퀴 돌아 빨강까지</translation>
    </message>
    <message>
        <source>fire</source>
        <translation>불꽃</translation>
    </message>
    <message>
        <source>dark red through orange to pale yellow</source>
        <translation>진한 빨강에서 주황을 거쳐 연노랑까지</translation>
    </message>
    <message>
        <source>ice</source>
        <translation>얼음</translation>
    </message>
    <message>
        <source>white through pale blue to deep blue</source>
        <translation>흰색에서 연파랑을 거쳐 짙은 파랑까지</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>황금</translation>
    </message>
    <message>
        <source>dark gold to bright gold, a pale shine and back</source>
        <translation>어두운 금색에서 밝은 금색, 옅은 광택 그리고 다시</translation>
    </message>
</context>
<context>
    <name>mainwindow::COlorMain</name>
    <message>
        <source>Warcaft3 Tintwright:</source>
        <translation>워크래프트3 Tintwright:</translation>
    </message>
    <message>
        <source>transparency:</source>
        <translation>투명도:</translation>
    </message>
    <message>
        <source>recommended you keep transperency at 0</source>
        <translation>투명도는 0으로 두는 것을 권장합니다</translation>
    </message>
    <message>
        <source>Build It</source>
        <translation>만들기</translation>
    </message>
    <message>
        <source>Add To</source>
        <translation>덧붙이기</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Sync -&gt;</source>
        <translation>동기화 -&gt;</translation>
    </message>
    <message>
        <source>&lt;- Sync</source>
        <translation>&lt;- 동기화</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>진행</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Start colour</source>
        <translation>시작 색</translation>
    </message>
    <message>
        <source>End colour</source>
        <translation>끝 색</translation>
    </message>
    <message>
        <source>Input text</source>
        <translation>입력 텍스트</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>출력</translation>
    </message>
    <message>
        <source>Transparency value</source>
        <translation>투명도 값</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>투명도</translation>
    </message>
    <message>
        <source>Sync start to end</source>
        <translation>시작 색을 끝 색으로 맞추기</translation>
    </message>
    <message>
        <source>Sync end to start</source>
        <translation>끝 색을 시작 색으로 맞추기</translation>
    </message>
    <message>
        <source>Build HTML</source>
        <translation>HTML 만들기</translation>
    </message>
    <message>
        <source>Gradient Designer…</source>
        <translation>그라데이션 디자이너…</translation>
    </message>
    <message>
        <source>F2: Game Preview (how the game draws the output, its byte budgets)
F3: Gradient Designer (many colours, colour spaces, steps, presets)</source>
        <translation>F2: 게임 미리 보기 (게임이 출력을 그리는 모습, 바이트 한도)
F3: 그라데이션 디자이너 (여러 색, 색 공간, 단계, 프리셋)</translation>
    </message>
    <message>
        <source>The output holds a NUL character, which a JASS string cannot hold; nothing was copied.</source>
        <translation>출력에 NUL 문자가 있어 JASS 문자열에 담을 수 없습니다. 아무것도 복사하지 않았습니다.</translation>
    </message>
    <message>
        <source>Map Strings…</source>
        <translation>맵 문자열…</translation>
    </message>
    <message>
        <source>Game Preview</source>
        <translation>게임 미리 보기</translation>
    </message>
    <message>
        <source>Remove Colour Codes</source>
        <translation>색 코드 제거</translation>
    </message>
    <message>
        <source>Does not fit: %1</source>
        <translation>맞지 않음: %1</translation>
    </message>
    <message>
        <source>, already within the budget</source>
        <translation>, 이미 한도 안에 있음</translation>
    </message>
    <message>
        <source>The text to colour. Right-click: Remove Colour Codes</source>
        <translation>색을 입힐 텍스트. 오른쪽 클릭: 색 코드 제거</translation>
    </message>
    <message>
        <source>The markup to paste into the game. F2: Game Preview, F3: Gradient Designer, Ctrl+Shift+H: Build HTML</source>
        <translation>게임에 붙여 넣을 마크업. F2: 게임 미리 보기, F3: 그라데이션 디자이너, Ctrl+Shift+H: HTML 만들기</translation>
    </message>
    <message>
        <source>The start colour: the whole text&apos;s colour, or where a gradient starts</source>
        <translation>시작 색: 텍스트 전체의 색, 또는 그라데이션이 시작하는 색</translation>
    </message>
    <message>
        <source>The end colour, where a gradient goes when gradients are on</source>
        <translation>끝 색: 그라데이션이 켜져 있을 때 그라데이션이 도달하는 색</translation>
    </message>
    <message>
        <source>Colour the input into the output; Undo brings the previous output back</source>
        <translation>입력에 색을 입혀 출력에 씁니다. 실행 취소로 이전 출력을 되돌립니다</translation>
    </message>
    <message>
        <source>Append the coloured input to the output</source>
        <translation>색을 입힌 입력을 출력 뒤에 덧붙입니다</translation>
    </message>
    <message>
        <source>Bring back the output from before the last command</source>
        <translation>마지막 명령 전의 출력을 되돌립니다</translation>
    </message>
    <message>
        <source>Bring back the output that Undo replaced</source>
        <translation>실행 취소가 바꾼 출력을 되돌립니다</translation>
    </message>
    <message>
        <source>Switch between one colour and a gradient from the start colour to the end colour</source>
        <translation>한 가지 색과 시작 색에서 끝 색으로 가는 그라데이션 사이를 전환합니다</translation>
    </message>
    <message>
        <source>Copy the start colour to the end colour</source>
        <translation>시작 색을 끝 색으로 복사합니다</translation>
    </message>
    <message>
        <source>Copy the end colour to the start colour</source>
        <translation>끝 색을 시작 색으로 복사합니다</translation>
    </message>
    <message>
        <source>Empty the output</source>
        <translation>출력을 비웁니다</translation>
    </message>
    <message>
        <source>Put the whole output on the clipboard</source>
        <translation>출력 전체를 클립보드에 넣습니다</translation>
    </message>
    <message>
        <source>The transparency byte of the colour codes</source>
        <translation>색 코드의 투명도 바이트</translation>
    </message>
    <message>
        <source>The transparency slider&apos;s position</source>
        <translation>투명도 슬라이더의 위치</translation>
    </message>
    <message>
        <source>Click for the output as HTML font tags, or press Ctrl+Shift+H</source>
        <translation>클릭하면 출력을 HTML font 태그로 만듭니다. Ctrl+Shift+H도 됩니다</translation>
    </message>
    <message>
        <source>Gradients are OFF</source>
        <translation>그라데이션 끔</translation>
    </message>
    <message>
        <source>Gradients are ON</source>
        <translation>그라데이션 켬</translation>
    </message>
    <message>
        <source>HTML build</source>
        <translation>HTML 만들기</translation>
    </message>
    <message>
        <source>Gradient Designer: Build</source>
        <translation>그라데이션 디자이너: 만들기</translation>
    </message>
    <message>
        <source>Gradient Designer: Add</source>
        <translation>그라데이션 디자이너: 덧붙이기</translation>
    </message>
    <message>
        <source>Restored: %1, %2</source>
        <translation>복원됨: %1, %2</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>압축</translation>
    </message>
    <message>
        <source>Fit: %1</source>
        <translation>맞추기: %1</translation>
    </message>
    <message>
        <source>Output &amp;History…</source>
        <translation>출력 기록(&amp;H)…</translation>
    </message>
</context>
<context>
    <name>mainwindow::GamePreview</name>
    <message>
        <source>Compact</source>
        <translation>압축</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>맞추기</translation>
    </message>
    <message>
        <source>Split into lines</source>
        <translation>줄로 나누기</translation>
    </message>
    <message>
        <source>History…</source>
        <translation>기록…</translation>
    </message>
    <message>
        <source>Game Preview</source>
        <translation>게임 미리 보기</translation>
    </message>
    <message>
        <source>Game text</source>
        <translation>게임 텍스트</translation>
    </message>
    <message>
        <source>The output as the game draws it; the arrow keys scroll it</source>
        <translation>게임이 그리는 출력. 화살표 키로 스크롤합니다</translation>
    </message>
    <message>
        <source>The output as the game draws it</source>
        <translation>게임이 그리는 출력</translation>
    </message>
    <message>
        <source>The output&apos;s length; the game counts UTF-8 bytes</source>
        <translation>출력의 길이. 게임은 UTF-8 바이트를 셉니다</translation>
    </message>
    <message>
        <source>%1 bytes of one line,
%2</source>
        <translation>한 줄에 %1바이트,
%2</translation>
    </message>
    <message>
        <source>bytes typed</source>
        <translation>입력한 바이트</translation>
    </message>
    <message>
        <source>The budget Fit makes the output fit</source>
        <translation>맞추기가 출력을 맞출 한도</translation>
    </message>
    <message>
        <source>Budget to fit</source>
        <translation>맞출 한도</translation>
    </message>
    <message>
        <source>Budgets</source>
        <translation>한도</translation>
    </message>
    <message>
        <source> bytes</source>
        <translation>바이트</translation>
    </message>
    <message>
        <source>The budget in UTF-8 bytes; typing a number here chooses &quot;bytes typed&quot;</source>
        <translation>UTF-8 바이트 단위의 한도. 여기에 숫자를 입력하면 &quot;입력한 바이트&quot;가 선택됩니다</translation>
    </message>
    <message>
        <source>Budget in bytes</source>
        <translation>바이트 단위 한도</translation>
    </message>
    <message>
        <source>What the last Fit did</source>
        <translation>마지막 맞추기가 한 일</translation>
    </message>
    <message>
        <source>Every output of this run, to bring one back</source>
        <translation>이번 실행의 모든 출력, 하나를 되돌릴 수 있습니다</translation>
    </message>
    <message>
        <source>Cuts the output into chat lines within the budget, each opening
with the colour in force; a line breaks after a space</source>
        <translation>출력을 한도 안의 채팅 줄로 나눕니다. 각 줄은
그때의 색으로 시작하고, 줄은 공백 뒤에서 끊깁니다</translation>
    </message>
    <message>
        <source>Chat lines</source>
        <translation>채팅 줄</translation>
    </message>
    <message>
        <source>The chat lines with their sizes</source>
        <translation>채팅 줄과 그 크기</translation>
    </message>
    <message>
        <source>Copy line and choose the next</source>
        <translation>줄 복사 후 다음 줄 선택</translation>
    </message>
    <message>
        <source>Copies the chosen line and chooses the next (F8)</source>
        <translation>선택한 줄을 복사하고 다음 줄을 선택합니다 (F8)</translation>
    </message>
    <message>
        <source>Cannot split: %1</source>
        <translation>나눌 수 없음: %1</translation>
    </message>
    <message>
        <source>%1. %2 bytes: %3</source>
        <translation>%1. %2바이트: %3</translation>
    </message>
    <message>
        <source>%1 line of at most %2 bytes</source>
        <translation>%1줄, 줄마다 최대 %2바이트</translation>
    </message>
    <message>
        <source>%1 lines of at most %2 bytes</source>
        <translation>%1줄, 줄마다 최대 %2바이트</translation>
    </message>
    <message>
        <source>Copy line %1 of %2</source>
        <translation>%2줄 중 %1번째 줄 복사</translation>
    </message>
    <message>
        <source>Copy line</source>
        <translation>줄 복사</translation>
    </message>
    <message>
        <source>Showing the first %1 of %2 drawn characters</source>
        <translation>그려지는 문자 %2개 중 처음 %1개를 표시합니다</translation>
    </message>
    <message>
        <source>Fit rewrites game colour codes; HTML font tags stay as built</source>
        <translation>맞추기는 게임 색 코드를 다시 씁니다. HTML font 태그는 만든 그대로 둡니다</translation>
    </message>
    <message>
        <source>Rewrites the output in the finest form of the first step
within the budget: as it is, compact, near colours merged,
bands of one colour, one colour; Undo brings it back</source>
        <translation>한도 안에 드는 첫 단계 중 가장 세밀한 형태로 출력을 다시 씁니다:
그대로, 압축, 비슷한 색 합치기,
단색 띠, 한 가지 색. 실행 취소로 되돌립니다</translation>
    </message>
    <message>
        <source>Compact rewrites game colour codes; HTML font tags stay as built</source>
        <translation>압축은 게임 색 코드를 다시 씁니다. HTML font 태그는 만든 그대로 둡니다</translation>
    </message>
    <message>
        <source>Rewrites the output with one colour code per run of one colour; Undo brings it back</source>
        <translation>같은 색 구간마다 색 코드 하나로 출력을 다시 씁니다. 실행 취소로 되돌립니다</translation>
    </message>
    <message>
        <source>%1 characters, %2 UTF-8 bytes</source>
        <translation>문자 %1개, UTF-8 %2바이트</translation>
    </message>
    <message>
        <source>Unverified: no source is known for 127 bytes,
nor the game version it held in.
A chat line longer than that may be cut.</source>
        <translation>확인되지 않음: 127바이트의 출처도,
그것이 적용된 게임 버전도 알려져 있지 않습니다.
그보다 긴 채팅 줄은 잘릴 수 있습니다.</translation>
    </message>
    <message>
        <source>A lobby sender over 254 bytes is kicked:
the public gowarcraft3 library,
network/lobby/lobby.go.</source>
        <translation>254바이트를 넘는 로비 발신자는 강퇴됩니다:
공개 라이브러리 gowarcraft3,
network/lobby/lobby.go.</translation>
    </message>
    <message>
        <source>A string of the map&apos;s object data (names, tooltips, descriptions)
over 1023 bytes crashes the game when a saved game is loaded;
map makers&apos; reports, game version not recorded.
A building&apos;s extended tooltip itself holds 8191 characters
(seen in 1.32.10), but a map that may be saved keeps to 1023.</source>
        <translation>맵 오브젝트 데이터의 문자열(이름, 툴팁, 설명)이
1023바이트를 넘으면 저장된 게임을 불러올 때 게임이 튕깁니다.
맵 제작자들의 보고, 게임 버전은 기록되지 않음.
건물의 확장 툴팁 자체는 8191자를 담지만
(1.32.10에서 확인), 저장할 수 있는 맵은 1023을 지킵니다.</translation>
    </message>
    <message>
        <source>A string in the map&apos;s script holds about 4096 characters;
map makers&apos; reports, game version not recorded.</source>
        <translation>맵 스크립트의 문자열은 약 4096자를 담습니다.
맵 제작자들의 보고, 게임 버전은 기록되지 않음.</translation>
    </message>
    <message>
        <source>chat line</source>
        <translation>채팅 줄</translation>
    </message>
    <message>
        <source>lobby chat</source>
        <translation>로비 채팅</translation>
    </message>
    <message>
        <source>object data string</source>
        <translation>오브젝트 데이터 문자열</translation>
    </message>
    <message>
        <source>script string</source>
        <translation>스크립트 문자열</translation>
    </message>
    <message>
        <source>Battle.net chat</source>
        <translation>Battle.net 채팅</translation>
    </message>
    <message>
        <source>224 bytes with the terminating NUL, the public protocol documentation of packet 0x0E</source>
        <translation>끝의 NUL을 포함해 224바이트, 공개 프로토콜 문서의 0x0E 패킷</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1바이트</translation>
    </message>
    <message>
        <source>%1 bytes, unverified</source>
        <translation>%1바이트, 확인되지 않음</translation>
    </message>
    <message>
        <source>%1 (%2): %3 over</source>
        <translation>%1 (%2): %3 초과</translation>
    </message>
</context>
<context>
    <name>mainwindow::GradientDesigner</name>
    <message>
        <source>Gradient Designer</source>
        <translation>그라데이션 디자이너</translation>
    </message>
    <message>
        <source>Click the strip to add a stop, drag a handle to move it,
double-click it to choose its colour.
Keys: Left and Right select, Shift moves by 0.01,
Insert adds, Delete removes, Enter chooses the colour</source>
        <translation>띠를 클릭하면 정지점을 추가하고, 손잡이를 끌면 옮기고,
더블 클릭하면 색을 고릅니다.
키: 왼쪽·오른쪽으로 선택, Shift는 0.01씩 이동,
Insert는 추가, Delete는 제거, Enter는 색 선택</translation>
    </message>
    <message>
        <source>Gradient stops</source>
        <translation>그라데이션 정지점</translation>
    </message>
    <message>
        <source>The selected stop&apos;s position, from 0 to 1</source>
        <translation>선택한 정지점의 위치, 0부터 1까지</translation>
    </message>
    <message>
        <source>Stop position</source>
        <translation>정지점 위치</translation>
    </message>
    <message>
        <source>The selected stop&apos;s colour: #RRGGBB, a CSS colour name or player:NAME</source>
        <translation>선택한 정지점의 색: #RRGGBB, CSS 색 이름 또는 player:NAME</translation>
    </message>
    <message>
        <source>Stop colour</source>
        <translation>정지점 색</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>고르기…</translation>
    </message>
    <message>
        <source>Choose the selected stop&apos;s colour in the colour dialog</source>
        <translation>선택한 정지점의 색을 색 대화 상자에서 고릅니다</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Remove the selected stop; the last one stays</source>
        <translation>선택한 정지점을 제거합니다. 마지막 하나는 남습니다</translation>
    </message>
    <message>
        <source>The colour space the gradient runs through between stops</source>
        <translation>정지점 사이에서 그라데이션이 지나가는 색 공간</translation>
    </message>
    <message>
        <source>Straight between the bytes, as Build It</source>
        <translation>바이트 사이를 직선으로, 만들기와 같음</translation>
    </message>
    <message>
        <source>Even lightness, no muddy middle</source>
        <translation>고른 밝기, 탁한 중간색 없음</translation>
    </message>
    <message>
        <source>Round the hue circle, brightness as value</source>
        <translation>색상환을 따라, 밝기는 명도(value)</translation>
    </message>
    <message>
        <source>Round the hue circle at an even lightness</source>
        <translation>색상환을 따라, 고른 밝기로</translation>
    </message>
    <message>
        <source>Even lightness as CSS lab() measures it</source>
        <translation>CSS lab()이 재는 고른 밝기</translation>
    </message>
    <message>
        <source>Round the hue circle as CSS lch() measures it</source>
        <translation>CSS lch()가 재는 대로 색상환을 따라</translation>
    </message>
    <message>
        <source>Round the hue circle, brightness as lightness</source>
        <translation>색상환을 따라, 밝기는 밝기(lightness)</translation>
    </message>
    <message>
        <source>Colour space</source>
        <translation>색 공간</translation>
    </message>
    <message>
        <source>Colour spaces</source>
        <translation>색 공간 목록</translation>
    </message>
    <message>
        <source>Which way round the hue circle the gradient turns between two stops, in OkLCh, CIE LCh, HSL and HSV</source>
        <translation>OkLCh, CIE LCh, HSL, HSV에서 두 정지점 사이의 그라데이션이 색상환을 어느 쪽으로 도는지</translation>
    </message>
    <message>
        <source>shorter way</source>
        <translation>짧은 쪽</translation>
    </message>
    <message>
        <source>longer way</source>
        <translation>긴 쪽</translation>
    </message>
    <message>
        <source>Hue direction</source>
        <translation>색조 방향</translation>
    </message>
    <message>
        <source>Hue directions</source>
        <translation>색조 방향 목록</translation>
    </message>
    <message>
        <source>Hard steps: the text in this many bands of one colour each, the first in the first stop&apos;s colour and the last in the last&apos;s</source>
        <translation>딱딱한 단계: 텍스트를 이만큼의 단색 띠로 나눕니다. 첫 띠는 첫 정지점의 색, 마지막 띠는 마지막 정지점의 색</translation>
    </message>
    <message>
        <source>none</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>단계</translation>
    </message>
    <message>
        <source>Replace the stops with a named gradient</source>
        <translation>정지점을 이름 있는 그라데이션으로 바꿉니다</translation>
    </message>
    <message>
        <source>Preset…</source>
        <translation>프리셋…</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>프리셋</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>프리셋 목록</translation>
    </message>
    <message>
        <source>&amp;Reverse</source>
        <translation>뒤집기(&amp;R)</translation>
    </message>
    <message>
        <source>Mirror the stops: the last colour comes first</source>
        <translation>정지점을 뒤집습니다: 마지막 색이 처음에 옵니다</translation>
    </message>
    <message>
        <source>Spread &amp;evenly</source>
        <translation>고르게 배치(&amp;E)</translation>
    </message>
    <message>
        <source>Put the stops at even distances from 0 to 1</source>
        <translation>정지점을 0부터 1까지 같은 간격으로 놓습니다</translation>
    </message>
    <message>
        <source>From e&amp;ditors</source>
        <translation>편집기에서(&amp;D)</translation>
    </message>
    <message>
        <source>Start again from the main window&apos;s two colours and transparency</source>
        <translation>주 창의 두 색과 투명도로 다시 시작합니다</translation>
    </message>
    <message>
        <source>The game&apos;s player colours and its gold text colour</source>
        <translation>게임의 플레이어 색과 금색 글자 색</translation>
    </message>
    <message>
        <source>Player colours</source>
        <translation>플레이어 색</translation>
    </message>
    <message>
        <source>Give the selected stop the colour %1</source>
        <translation>선택한 정지점에 %1 색을 줍니다</translation>
    </message>
    <message>
        <source>last character on the last colour</source>
        <translation>마지막 문자는 마지막 색으로</translation>
    </message>
    <message>
        <source>The last character gets the last stop&apos;s colour exactly</source>
        <translation>마지막 문자가 마지막 정지점의 색을 정확히 받습니다</translation>
    </message>
    <message>
        <source>no code on spaces</source>
        <translation>공백에는 코드 없음</translation>
    </message>
    <message>
        <source>Leave spaces, tabs and line breaks without a colour code</source>
        <translation>공백, 탭, 줄바꿈에는 색 코드를 넣지 않습니다</translation>
    </message>
    <message>
        <source>Write a code only where the colour changes</source>
        <translation>색이 바뀌는 곳에만 코드를 씁니다</translation>
    </message>
    <message>
        <source>each line its own gradient</source>
        <translation>줄마다 따로 그라데이션</translation>
    </message>
    <message>
        <source>Run the gradient over each line of the input anew</source>
        <translation>입력의 줄마다 그라데이션을 새로 적용합니다</translation>
    </message>
    <message>
        <source>The input&apos;s first line as the game draws it with this gradient</source>
        <translation>입력의 첫 줄을 게임이 이 그라데이션으로 그리는 모습</translation>
    </message>
    <message>
        <source>Drawn line</source>
        <translation>그려진 줄</translation>
    </message>
    <message>
        <source>Copy as co&amp;mmand line</source>
        <translation>명령줄로 복사(&amp;M)</translation>
    </message>
    <message>
        <source>Put the tintwright-cli command that writes the same output on the clipboard</source>
        <translation>같은 출력을 쓰는 tintwright-cli 명령을 클립보드에 넣습니다</translation>
    </message>
    <message>
        <source>&amp;Build</source>
        <translation>만들기(&amp;B)</translation>
    </message>
    <message>
        <source>Colour the input with this gradient into the output; Undo brings the previous output back</source>
        <translation>이 그라데이션으로 입력에 색을 입혀 출력에 씁니다. 실행 취소로 이전 출력을 되돌립니다</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>덧붙이기(&amp;A)</translation>
    </message>
    <message>
        <source>Append the input coloured with this gradient to the output; Undo brings the previous output back</source>
        <translation>이 그라데이션으로 색을 입힌 입력을 출력 뒤에 덧붙입니다. 실행 취소로 이전 출력을 되돌립니다</translation>
    </message>
    <message>
        <source>&amp;Position:</source>
        <translation>위치(&amp;P):</translation>
    </message>
    <message>
        <source>C&amp;olour:</source>
        <translation>색(&amp;O):</translation>
    </message>
    <message>
        <source>&amp;Space:</source>
        <translation>공간(&amp;S):</translation>
    </message>
    <message>
        <source>&amp;Hue:</source>
        <translation>색조(&amp;H):</translation>
    </message>
    <message>
        <source>S&amp;teps:</source>
        <translation>단계(&amp;T):</translation>
    </message>
    <message>
        <source>Pla&amp;yer colours:</source>
        <translation>플레이어 색(&amp;Y):</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a position: type a number from 0 to 1</source>
        <translation>&quot;%1&quot;은(는) 위치가 아닙니다: 0부터 1까지의 수를 입력하세요</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a colour: type #RRGGBB, a CSS colour name such as gold, or player:NAME</source>
        <translation>&quot;%1&quot;은(는) 색이 아닙니다: #RRGGBB, gold 같은 CSS 색 이름 또는 player:NAME을 입력하세요</translation>
    </message>
    <message>
        <source>compact</source>
        <translation>압축</translation>
    </message>
    <message>
        <source>Gradient designs (*.json);;All files (*)</source>
        <translation>그라데이션 디자인 (*.json);;모든 파일 (*)</translation>
    </message>
    <message>
        <source>The shell the command line is copied for and pasted from</source>
        <translation>명령줄을 복사하고 붙여 넣을 때 쓰는 셸</translation>
    </message>
    <message>
        <source>POSIX shell</source>
        <translation>POSIX 셸</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>셸</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>셸 목록</translation>
    </message>
    <message>
        <source>Paste command &amp;line</source>
        <translation>명령줄 붙여 넣기(&amp;L)</translation>
    </message>
    <message>
        <source>Take the design from a tintwright-cli command line on the clipboard, written for the shell beside it</source>
        <translation>옆의 셸용으로 쓰인 클립보드의 tintwright-cli 명령줄에서 디자인을 가져옵니다</translation>
    </message>
    <message>
        <source>Sa&amp;ve Design…</source>
        <translation>디자인 저장(&amp;V)…</translation>
    </message>
    <message>
        <source>Save the stops, the space, the steps and the options to a file; tintwright-cli --design FILE writes what Build writes</source>
        <translation>정지점, 색 공간, 단계, 옵션을 파일에 저장합니다. tintwright-cli --design 파일은 만들기와 같은 것을 씁니다</translation>
    </message>
    <message>
        <source>Ope&amp;n Design…</source>
        <translation>디자인 열기(&amp;N)…</translation>
    </message>
    <message>
        <source>Replace the design by one saved to a file</source>
        <translation>파일에 저장된 디자인으로 바꿉니다</translation>
    </message>
    <message>
        <source>What the last save, open, copy or paste did</source>
        <translation>마지막 저장, 열기, 복사 또는 붙여 넣기가 한 일</translation>
    </message>
    <message>
        <source>Designer message</source>
        <translation>디자이너 메시지</translation>
    </message>
    <message>
        <source>&amp;for:</source>
        <translation>대상(&amp;F):</translation>
    </message>
    <message>
        <source>%1 Nothing was copied.</source>
        <translation>%1 아무것도 복사하지 않았습니다.</translation>
    </message>
    <message>
        <source>Copied the command line for %1.</source>
        <translation>%1용 명령줄을 복사했습니다.</translation>
    </message>
    <message>
        <source>The clipboard holds no command line for %1: it has %2.</source>
        <translation>클립보드에 %1용 명령줄이 없습니다: %2이(가) 있습니다.</translation>
    </message>
    <message>
        <source>Took the design from the command line.</source>
        <translation>명령줄에서 디자인을 가져왔습니다.</translation>
    </message>
    <message>
        <source>Save Design</source>
        <translation>디자인 저장</translation>
    </message>
    <message>
        <source>The design was not saved to %1: %2.</source>
        <translation>디자인을 %1에 저장하지 않았습니다: %2.</translation>
    </message>
    <message>
        <source>Saved the design to %1.</source>
        <translation>디자인을 %1에 저장했습니다.</translation>
    </message>
    <message>
        <source>Open Design</source>
        <translation>디자인 열기</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>%1을(를) 읽을 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>%1 was not opened. %2</source>
        <translation>%1을(를) 열지 않았습니다. %2</translation>
    </message>
    <message>
        <source>Opened the design %1.</source>
        <translation>디자인 %1을(를) 열었습니다.</translation>
    </message>
</context>
<context>
    <name>mainwindow::MapStringsWindow</name>
    <message>
        <source>&amp;Open…</source>
        <translation>열기(&amp;O)…</translation>
    </message>
    <message>
        <source>Open &amp;Folder Map…</source>
        <translation>폴더 맵 열기(&amp;F)…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>저장(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>다른 이름으로 저장(&amp;A)…</translation>
    </message>
    <message>
        <source>O&amp;ver its limit</source>
        <translation>한도 초과(&amp;V)</translation>
    </message>
    <message>
        <source>To &amp;Input</source>
        <translation>입력으로(&amp;I)</translation>
    </message>
    <message>
        <source>Colour with the &amp;Designer</source>
        <translation>디자이너로 색 입히기(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Put Back</source>
        <translation>되돌려 넣기(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Colour Chosen</source>
        <translation>선택 항목 색 입히기(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Remove Codes</source>
        <translation>코드 제거(&amp;R)</translation>
    </message>
    <message>
        <source>Map Strings</source>
        <translation>맵 문자열</translation>
    </message>
    <message>
        <source>Opens a map (.w3m, .w3x) or a string table (.wts)</source>
        <translation>맵(.w3m, .w3x) 또는 문자열 테이블(.wts)을 엽니다</translation>
    </message>
    <message>
        <source>Opens a folder map: a folder holding the map&apos;s files</source>
        <translation>폴더 맵을 엽니다: 맵 파일이 든 폴더</translation>
    </message>
    <message>
        <source>Writes the changed texts into the map; before the first save a backup of the map as it was goes beside it (NAME.bak)</source>
        <translation>바뀐 텍스트를 맵에 씁니다. 처음 저장하기 전에 원래 맵의 백업을 옆에 둡니다(NAME.bak)</translation>
    </message>
    <message>
        <source>Writes the map with its changes to a new file</source>
        <translation>바뀐 맵을 새 파일에 씁니다</translation>
    </message>
    <message>
        <source>Which of the map&apos;s string tables is listed</source>
        <translation>맵의 문자열 테이블 중 어느 것을 보일지</translation>
    </message>
    <message>
        <source>String table</source>
        <translation>문자열 테이블</translation>
    </message>
    <message>
        <source>String tables</source>
        <translation>문자열 테이블 목록</translation>
    </message>
    <message>
        <source>Lists the entries whose label or drawn text holds these words</source>
        <translation>레이블이나 그려지는 텍스트에 이 단어가 든 항목을 보입니다</translation>
    </message>
    <message>
        <source>Filter by text or label</source>
        <translation>텍스트나 레이블로 거르기</translation>
    </message>
    <message>
        <source>Lists the entries that this file of the map refers to</source>
        <translation>맵의 이 파일이 가리키는 항목을 보입니다</translation>
    </message>
    <message>
        <source>Filter by file</source>
        <translation>파일로 거르기</translation>
    </message>
    <message>
        <source>Files of the map</source>
        <translation>맵의 파일</translation>
    </message>
    <message>
        <source>Lists only the entries longer than the game takes</source>
        <translation>게임이 받는 것보다 긴 항목만 보입니다</translation>
    </message>
    <message>
        <source>The entries of the string table; the text as the game draws it, its size against its limit in UTF-8 bytes</source>
        <translation>문자열 테이블의 항목. 게임이 그리는 텍스트와 UTF-8 바이트 단위 한도에 대한 크기</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>항목</translation>
    </message>
    <message>
        <source>Puts the chosen entry&apos;s text, codes and all, in the input box</source>
        <translation>선택한 항목의 텍스트를 코드째로 입력 상자에 넣습니다</translation>
    </message>
    <message>
        <source>Puts the chosen entry&apos;s drawn text in the input box and opens the Gradient Designer</source>
        <translation>선택한 항목의 그려지는 텍스트를 입력 상자에 넣고 그라데이션 디자이너를 엽니다</translation>
    </message>
    <message>
        <source>Writes the output box&apos;s text into the chosen entry (Ctrl+Z here takes it back)</source>
        <translation>출력 상자의 텍스트를 선택한 항목에 씁니다(여기서 Ctrl+Z로 되돌림)</translation>
    </message>
    <message>
        <source>Colours the drawn text of each chosen entry on its own with the Gradient Designer&apos;s gradient</source>
        <translation>선택한 항목마다 그려지는 텍스트에 그라데이션 디자이너의 그라데이션으로 따로 색을 입힙니다</translation>
    </message>
    <message>
        <source>Takes the colour codes out of every chosen entry</source>
        <translation>선택한 모든 항목에서 색 코드를 뺍니다</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>레이블</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>실행 취소(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>다시 실행(&amp;R)</translation>
    </message>
    <message>
        <source>The map has changes that are not saved. Save them?</source>
        <translation>맵에 저장하지 않은 변경이 있습니다. 저장할까요?</translation>
    </message>
    <message>
        <source>Open a Map</source>
        <translation>맵 열기</translation>
    </message>
    <message>
        <source>Maps and string tables (*.w3m *.w3x *.wts);;All files (*)</source>
        <translation>맵과 문자열 테이블 (*.w3m *.w3x *.wts);;모든 파일 (*)</translation>
    </message>
    <message>
        <source>Open a Folder Map</source>
        <translation>폴더 맵 열기</translation>
    </message>
    <message>
        <source>Save the Map As</source>
        <translation>다른 이름으로 맵 저장</translation>
    </message>
    <message>
        <source>The map&apos;s own table</source>
        <translation>맵 자체의 테이블</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>%1 열림</translation>
    </message>
    <message>
        <source>Not saved: the backup could not be made: %1</source>
        <translation>저장 안 됨: 백업을 만들 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>저장 안 됨: %1</translation>
    </message>
    <message>
        <source>Saved; the map as it was is in %1</source>
        <translation>저장됨. 원래 맵은 %1에 있습니다</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>%1(으)로 저장됨</translation>
    </message>
    <message>
        <source>(a later entry of this id, not used) </source>
        <translation>(같은 ID의 뒤쪽 항목, 쓰이지 않음) </translation>
    </message>
    <message>
        <source>UTF-8 bytes of the text / the most the game takes (%1)</source>
        <translation>텍스트의 UTF-8 바이트 / 게임이 받는 최대치 (%1)</translation>
    </message>
    <message>
        <source>object data</source>
        <translation>오브젝트 데이터</translation>
    </message>
    <message>
        <source>other strings</source>
        <translation>기타 문자열</translation>
    </message>
    <message>
        <source>Every file</source>
        <translation>모든 파일</translation>
    </message>
    <message>
        <source>Map Strings*</source>
        <translation>맵 문자열*</translation>
    </message>
    <message>
        <source>Put Back into %1</source>
        <translation>%1에 되돌려 넣기</translation>
    </message>
    <message>
        <source>Colour %1 entries</source>
        <translation>항목 %1개 색 입히기</translation>
    </message>
    <message>
        <source>Remove the codes of %1 entries</source>
        <translation>항목 %1개의 코드 제거</translation>
    </message>
    <message>
        <source>Entry %1 cannot hold that text: %2</source>
        <translation>항목 %1에 그 텍스트를 담을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>실행 취소됨: %1</translation>
    </message>
    <message>
        <source>Colour entry %1</source>
        <translation>항목 %1 색 입히기</translation>
    </message>
    <message>
        <source>Remove the codes of entry %1</source>
        <translation>항목 %1의 코드 제거</translation>
    </message>
    <message>
        <source>&amp;Map:</source>
        <translation>맵(&amp;M):</translation>
    </message>
    <message>
        <source>The map open; type or paste the path of a map, a folder map or a string table and press Enter to open it</source>
        <translation>열린 맵. 맵, 폴더 맵 또는 문자열 테이블의 경로를 입력하거나 붙여 넣고 Enter를 누르면 엽니다</translation>
    </message>
    <message>
        <source>Map path</source>
        <translation>맵 경로</translation>
    </message>
    <message>
        <source>No map open: type its path, Open, Open Folder Map or drop one here</source>
        <translation>열린 맵 없음: 경로를 입력하거나, 열기, 폴더 맵 열기, 또는 여기에 끌어다 놓기</translation>
    </message>
</context>
<context>
    <name>mainwindow::OutputHistoryWindow</name>
    <message>
        <source>&amp;Restore</source>
        <translation>복원(&amp;R)</translation>
    </message>
    <message>
        <source>Output History</source>
        <translation>출력 기록</translation>
    </message>
    <message>
        <source>Outputs of this run</source>
        <translation>이번 실행의 출력</translation>
    </message>
    <message>
        <source>Newest first; Enter puts the chosen one back in the output box</source>
        <translation>최신 항목이 먼저. Enter로 선택한 출력을 출력 상자에 되돌립니다</translation>
    </message>
    <message>
        <source>Every output of this run, newest first; kept until the window closes, never saved</source>
        <translation>이번 실행의 모든 출력, 최신 항목이 먼저. 창을 닫을 때까지 보관되며 저장되지 않습니다</translation>
    </message>
    <message>
        <source>Chosen output as the game draws it</source>
        <translation>선택한 출력을 게임이 그리는 모습</translation>
    </message>
    <message>
        <source>Puts the chosen output back in the output box; Undo brings back the one it replaces</source>
        <translation>선택한 출력을 출력 상자에 되돌립니다. 실행 취소로 바뀐 출력을 되돌립니다</translation>
    </message>
    <message>
        <source>%1 older outputs were let go to keep the history within 128 MB</source>
        <translation>기록을 128 MB 이내로 유지하려고 이전 출력 %1개를 버렸습니다</translation>
    </message>
    <message>
        <source>No output yet</source>
        <translation>아직 출력 없음</translation>
    </message>
    <message>
        <source>%1, %2: %3 characters, %4 UTF-8 bytes</source>
        <translation>%1, %2: 문자 %3개, UTF-8 %4바이트</translation>
    </message>
    <message>
        <source>edited in the output box</source>
        <translation>출력 상자에서 편집함</translation>
    </message>
</context>
<context>
    <name>mainwindow::StopBar</name>
    <message>
        <source>Gradient stops</source>
        <translation>그라데이션 정지점</translation>
    </message>
    <message>
        <source>Stop %1 of %2 at %3 in %4. Left and Right select a stop, Shift moves it, Insert adds one, Delete removes it, Enter chooses its colour.</source>
        <translation>정지점 %2개 중 %1번째, 위치 %3, 색 %4. 왼쪽·오른쪽으로 정지점을 선택하고, Shift로 옮기고, Insert로 추가하고, Delete로 제거하고, Enter로 색을 고릅니다.</translation>
    </message>
</context>
</TS>
