<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>editor::ColorControl</name>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>The red byte plus one, from 1 to 256</source>
        <translation>Байт красного плюс один, от 1 до 256</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>The green byte plus one, from 1 to 256</source>
        <translation>Байт зелёного плюс один, от 1 до 256</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>The blue byte plus one, from 1 to 256</source>
        <translation>Байт синего плюс один, от 1 до 256</translation>
    </message>
    <message>
        <source>Red byte</source>
        <translation>Байт красного</translation>
    </message>
    <message>
        <source>Type the red byte, from 1 to 255</source>
        <translation>Введите байт красного, от 1 до 255</translation>
    </message>
    <message>
        <source>Green byte</source>
        <translation>Байт зелёного</translation>
    </message>
    <message>
        <source>Type the green byte, from 1 to 255</source>
        <translation>Введите байт зелёного, от 1 до 255</translation>
    </message>
    <message>
        <source>Blue byte</source>
        <translation>Байт синего</translation>
    </message>
    <message>
        <source>Type the blue byte, from 1 to 255</source>
        <translation>Введите байт синего, от 1 до 255</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Opens the colour dialog; Space presses it</source>
        <translation>Открывает диалог выбора цвета; пробел нажимает его</translation>
    </message>
    <message>
        <source>invalid color!</source>
        <translation>Недопустимый цвет!</translation>
    </message>
</context>
<context>
    <name>editor::ColourChooser</name>
    <message>
        <source>Select Colour</source>
        <translation>Выбор цвета</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colours</source>
        <translation>&amp;Добавить в свои цвета</translation>
    </message>
    <message>
        <source>Puts the new colour into the chosen custom well, then moves to the next</source>
        <translation>Помещает новый цвет в выбранную ячейку своих цветов и переходит к следующей</translation>
    </message>
    <message>
        <source>&amp;Basic colours</source>
        <translation>&amp;Основные цвета</translation>
    </message>
    <message>
        <source>Basic colours</source>
        <translation>Основные цвета</translation>
    </message>
    <message>
        <source>Gold, as the game writes gold text</source>
        <translation>Золотой, каким игра пишет золотой текст</translation>
    </message>
    <message>
        <source>&amp;Custom colours</source>
        <translation>&amp;Свои цвета</translation>
    </message>
    <message>
        <source>Custom colours</source>
        <translation>Свои цвета</translation>
    </message>
    <message>
        <source>Custom colour %1</source>
        <translation>Свой цвет %1</translation>
    </message>
    <message>
        <source>Custom colour %1: drop a colour here</source>
        <translation>Свой цвет %1: перетащите сюда цвет</translation>
    </message>
    <message>
        <source>Hue and saturation</source>
        <translation>Тон и насыщенность</translation>
    </message>
    <message>
        <source>Left and right change the hue, up and down the saturation; with Shift ten steps at a time</source>
        <translation>Влево и вправо меняют тон, вверх и вниз — насыщенность; с Shift — по десять шагов</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Up and down change the brightness; Page Up and Page Down ten steps</source>
        <translation>Вверх и вниз меняют яркость; Page Up и Page Down — на десять шагов</translation>
    </message>
    <message>
        <source>Old colour</source>
        <translation>Старый цвет</translation>
    </message>
    <message>
        <source>The colour the dialog opened on: click to go back to it</source>
        <translation>Цвет, с которым открылся диалог: щёлкните, чтобы вернуться к нему</translation>
    </message>
    <message>
        <source>New colour</source>
        <translation>Новый цвет</translation>
    </message>
    <message>
        <source>The new colour: drag it onto a custom well</source>
        <translation>Новый цвет: перетащите его на ячейку своих цветов</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>Старый</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Новый</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>&amp;Тон:</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Тон</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Насыщ.:</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Насыщенность</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>&amp;Ярк.:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Красный:</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Зелёный:</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>С&amp;иний:</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>HTML colour</source>
        <translation>Цвет HTML</translation>
    </message>
    <message>
        <source>&amp;HTML:</source>
        <translation>&amp;HTML:</translation>
    </message>
    <message>
        <source>Not a colour: %1</source>
        <translation>Это не цвет: %1</translation>
    </message>
    <message>
        <source>Six hex digits for red, green and blue, as in #FF8040, or a colour name such as orange or player:teal</source>
        <translation>Шесть шестнадцатеричных цифр для красного, зелёного и синего, например #FF8040, или имя цвета, например orange или player:teal</translation>
    </message>
</context>
<context>
    <name>editor::HueSaturationField</name>
    <message>
        <source>hue %1, saturation %2</source>
        <translation>тон %1, насыщенность %2</translation>
    </message>
</context>
<context>
    <name>editor::ShownNames</name>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Сине-зелёный</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Фиолетовый</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Оранжевый</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Розовый</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Серый</translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation>Голубой</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>Тёмно-зелёный</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Коричневый</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Бордовый</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Тёмно-синий</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Бирюзовый</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Лиловый</translation>
    </message>
    <message>
        <source>Wheat</source>
        <translation>Пшеничный</translation>
    </message>
    <message>
        <source>Peach</source>
        <translation>Персиковый</translation>
    </message>
    <message>
        <source>Mint</source>
        <translation>Мятный</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Лавандовый</translation>
    </message>
    <message>
        <source>Coal</source>
        <translation>Угольный</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Снежный</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>Изумрудный</translation>
    </message>
    <message>
        <source>Peanut</source>
        <translation>Ореховый</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Золотой</translation>
    </message>
    <message>
        <source>rainbow</source>
        <translation>радуга</translation>
    </message>
    <message>
        <source>the hue circle from red round to red</source>
        <translation>цветовой круг от красного по кругу до красного</translation>
    </message>
    <message>
        <source>fire</source>
        <translation>огонь</translation>
    </message>
    <message>
        <source>dark red through orange to pale yellow</source>
        <translation>тёмно-красный через оранжевый к бледно-жёлтому</translation>
    </message>
    <message>
        <source>ice</source>
        <translation>лёд</translation>
    </message>
    <message>
        <source>white through pale blue to deep blue</source>
        <translation>белый через бледно-голубой к тёмно-синему</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>золото</translation>
    </message>
    <message>
        <source>dark gold to bright gold, a pale shine and back</source>
        <translation>тёмное золото к яркому, бледный блеск и обратно</translation>
    </message>
</context>
<context>
    <name>mainwindow::COlorMain</name>
    <message>
        <source>Warcaft3 Tintwright:</source>
        <translation>Warcraft III Tintwright:</translation>
    </message>
    <message>
        <source>transparency:</source>
        <translation>прозрачн.:</translation>
    </message>
    <message>
        <source>recommended you keep transperency at 0</source>
        <translation>прозрачность лучше оставить на 0</translation>
    </message>
    <message>
        <source>Build It</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Add To</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Вернуть</translation>
    </message>
    <message>
        <source>Sync -&gt;</source>
        <translation>Синх -&gt;</translation>
    </message>
    <message>
        <source>&lt;- Sync</source>
        <translation>&lt;- Синх</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Ход работы</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копир.</translation>
    </message>
    <message>
        <source>Start colour</source>
        <translation>Начальный цвет</translation>
    </message>
    <message>
        <source>End colour</source>
        <translation>Конечный цвет</translation>
    </message>
    <message>
        <source>Input text</source>
        <translation>Исходный текст</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Transparency value</source>
        <translation>Значение прозрачности</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Прозрачность</translation>
    </message>
    <message>
        <source>Sync start to end</source>
        <translation>Начальный цвет в конечный</translation>
    </message>
    <message>
        <source>Sync end to start</source>
        <translation>Конечный цвет в начальный</translation>
    </message>
    <message>
        <source>Build HTML</source>
        <translation>Создать HTML</translation>
    </message>
    <message>
        <source>Gradient Designer…</source>
        <translation>Редактор градиентов…</translation>
    </message>
    <message>
        <source>F2: Game Preview (how the game draws the output, its byte budgets)
F3: Gradient Designer (many colours, colour spaces, steps, presets)</source>
        <translation>F2: Предпросмотр в игре (как игра рисует результат, его лимиты в байтах)
F3: Редактор градиентов (много цветов, цветовые пространства, ступени, шаблоны)</translation>
    </message>
    <message>
        <source>The output holds a NUL character, which a JASS string cannot hold; nothing was copied.</source>
        <translation>Результат содержит символ NUL, который строка JASS вместить не может; ничего не скопировано.</translation>
    </message>
    <message>
        <source>Map Strings…</source>
        <translation>Строки карты…</translation>
    </message>
    <message>
        <source>Game Preview</source>
        <translation>Предпросмотр в игре</translation>
    </message>
    <message>
        <source>Remove Colour Codes</source>
        <translation>Удалить цветовые коды</translation>
    </message>
    <message>
        <source>Does not fit: %1</source>
        <translation>Не помещается: %1</translation>
    </message>
    <message>
        <source>, already within the budget</source>
        <translation>, уже в пределах лимита</translation>
    </message>
    <message>
        <source>The text to colour. Right-click: Remove Colour Codes</source>
        <translation>Текст для раскраски. Правый щелчок: удалить цветовые коды</translation>
    </message>
    <message>
        <source>The markup to paste into the game. F2: Game Preview, F3: Gradient Designer, Ctrl+Shift+H: Build HTML</source>
        <translation>Разметка для вставки в игру. F2: Предпросмотр в игре, F3: Редактор градиентов, Ctrl+Shift+H: Создать HTML</translation>
    </message>
    <message>
        <source>The start colour: the whole text&apos;s colour, or where a gradient starts</source>
        <translation>Начальный цвет: цвет всего текста или начало градиента</translation>
    </message>
    <message>
        <source>The end colour, where a gradient goes when gradients are on</source>
        <translation>Конечный цвет, к которому идёт градиент, когда градиенты включены</translation>
    </message>
    <message>
        <source>Colour the input into the output; Undo brings the previous output back</source>
        <translation>Раскрасить исходный текст в результат; «Отменить» возвращает прежний результат</translation>
    </message>
    <message>
        <source>Append the coloured input to the output</source>
        <translation>Добавить раскрашенный текст к результату</translation>
    </message>
    <message>
        <source>Bring back the output from before the last command</source>
        <translation>Вернуть результат, каким он был до последней команды</translation>
    </message>
    <message>
        <source>Bring back the output that Undo replaced</source>
        <translation>Вернуть результат, который заменила отмена</translation>
    </message>
    <message>
        <source>Switch between one colour and a gradient from the start colour to the end colour</source>
        <translation>Переключить между одним цветом и градиентом от начального цвета к конечному</translation>
    </message>
    <message>
        <source>Copy the start colour to the end colour</source>
        <translation>Скопировать начальный цвет в конечный</translation>
    </message>
    <message>
        <source>Copy the end colour to the start colour</source>
        <translation>Скопировать конечный цвет в начальный</translation>
    </message>
    <message>
        <source>Empty the output</source>
        <translation>Очистить результат</translation>
    </message>
    <message>
        <source>Put the whole output on the clipboard</source>
        <translation>Поместить весь результат в буфер обмена</translation>
    </message>
    <message>
        <source>The transparency byte of the colour codes</source>
        <translation>Байт прозрачности цветовых кодов</translation>
    </message>
    <message>
        <source>The transparency slider&apos;s position</source>
        <translation>Положение ползунка прозрачности</translation>
    </message>
    <message>
        <source>Click for the output as HTML font tags, or press Ctrl+Shift+H</source>
        <translation>Щёлкните, чтобы получить результат в тегах font HTML, или нажмите Ctrl+Shift+H</translation>
    </message>
    <message>
        <source>Gradients are OFF</source>
        <translation>Градиенты ВЫКЛ</translation>
    </message>
    <message>
        <source>Gradients are ON</source>
        <translation>Градиенты ВКЛ</translation>
    </message>
    <message>
        <source>HTML build</source>
        <translation>Создан HTML</translation>
    </message>
    <message>
        <source>Gradient Designer: Build</source>
        <translation>Редактор градиентов: создать</translation>
    </message>
    <message>
        <source>Gradient Designer: Add</source>
        <translation>Редактор градиентов: добавить</translation>
    </message>
    <message>
        <source>Restored: %1, %2</source>
        <translation>Восстановлено: %1, %2</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Сжать</translation>
    </message>
    <message>
        <source>Fit: %1</source>
        <translation>Уместить: %1</translation>
    </message>
    <message>
        <source>Output &amp;History…</source>
        <translation>История &amp;результатов…</translation>
    </message>
</context>
<context>
    <name>mainwindow::GamePreview</name>
    <message>
        <source>Compact</source>
        <translation>Сжать</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Уместить</translation>
    </message>
    <message>
        <source>Split into lines</source>
        <translation>Разбить на строки</translation>
    </message>
    <message>
        <source>History…</source>
        <translation>История…</translation>
    </message>
    <message>
        <source>Game Preview</source>
        <translation>Предпросмотр в игре</translation>
    </message>
    <message>
        <source>Game text</source>
        <translation>Текст в игре</translation>
    </message>
    <message>
        <source>The output as the game draws it; the arrow keys scroll it</source>
        <translation>Результат так, как его рисует игра; клавиши со стрелками прокручивают его</translation>
    </message>
    <message>
        <source>The output as the game draws it</source>
        <translation>Результат так, как его рисует игра</translation>
    </message>
    <message>
        <source>The output&apos;s length; the game counts UTF-8 bytes</source>
        <translation>Длина результата; игра считает байты UTF-8</translation>
    </message>
    <message>
        <source>%1 bytes of one line,
%2</source>
        <translation>%1 байт на одну строку,
%2</translation>
    </message>
    <message>
        <source>bytes typed</source>
        <translation>введённые байты</translation>
    </message>
    <message>
        <source>The budget Fit makes the output fit</source>
        <translation>Лимит, в который «Уместить» вписывает результат</translation>
    </message>
    <message>
        <source>Budget to fit</source>
        <translation>Лимит для вписывания</translation>
    </message>
    <message>
        <source>Budgets</source>
        <translation>Лимиты</translation>
    </message>
    <message>
        <source> bytes</source>
        <translation> байт</translation>
    </message>
    <message>
        <source>The budget in UTF-8 bytes; typing a number here chooses &quot;bytes typed&quot;</source>
        <translation>Лимит в байтах UTF-8; ввод числа здесь выбирает «введённые байты»</translation>
    </message>
    <message>
        <source>Budget in bytes</source>
        <translation>Лимит в байтах</translation>
    </message>
    <message>
        <source>What the last Fit did</source>
        <translation>Что сделало последнее вписывание</translation>
    </message>
    <message>
        <source>Every output of this run, to bring one back</source>
        <translation>Все результаты этого запуска, чтобы вернуть любой из них</translation>
    </message>
    <message>
        <source>Cuts the output into chat lines within the budget, each opening
with the colour in force; a line breaks after a space</source>
        <translation>Разбивает результат на строки чата в пределах лимита, каждая начинается
с действующего цвета; строка переносится после пробела</translation>
    </message>
    <message>
        <source>Chat lines</source>
        <translation>Строки чата</translation>
    </message>
    <message>
        <source>The chat lines with their sizes</source>
        <translation>Строки чата с их размерами</translation>
    </message>
    <message>
        <source>Copy line and choose the next</source>
        <translation>Копировать строку и выбрать следующую</translation>
    </message>
    <message>
        <source>Copies the chosen line and chooses the next (F8)</source>
        <translation>Копирует выбранную строку и выбирает следующую (F8)</translation>
    </message>
    <message>
        <source>Cannot split: %1</source>
        <translation>Разбить нельзя: %1</translation>
    </message>
    <message>
        <source>%1. %2 bytes: %3</source>
        <translation>%1. %2 байт: %3</translation>
    </message>
    <message>
        <source>%1 line of at most %2 bytes</source>
        <translation>Строк: %1, не более %2 байт в каждой</translation>
    </message>
    <message>
        <source>%1 lines of at most %2 bytes</source>
        <translation>Строк: %1, не более %2 байт в каждой</translation>
    </message>
    <message>
        <source>Copy line %1 of %2</source>
        <translation>Копировать строку %1 из %2</translation>
    </message>
    <message>
        <source>Copy line</source>
        <translation>Копировать строку</translation>
    </message>
    <message>
        <source>Showing the first %1 of %2 drawn characters</source>
        <translation>Показаны первые %1 из %2 рисуемых символов</translation>
    </message>
    <message>
        <source>Fit rewrites game colour codes; HTML font tags stay as built</source>
        <translation>«Уместить» переписывает цветовые коды игры; теги font HTML остаются как есть</translation>
    </message>
    <message>
        <source>Rewrites the output in the finest form of the first step
within the budget: as it is, compact, near colours merged,
bands of one colour, one colour; Undo brings it back</source>
        <translation>Переписывает результат в самой точной форме первого шага,
которая укладывается в лимит: как есть, сжато, близкие цвета слиты,
полосы одного цвета, один цвет; «Отменить» возвращает его</translation>
    </message>
    <message>
        <source>Compact rewrites game colour codes; HTML font tags stay as built</source>
        <translation>«Сжать» переписывает цветовые коды игры; теги font HTML остаются как есть</translation>
    </message>
    <message>
        <source>Rewrites the output with one colour code per run of one colour; Undo brings it back</source>
        <translation>Переписывает результат с одним цветовым кодом на отрезок одного цвета; «Отменить» возвращает его</translation>
    </message>
    <message>
        <source>%1 characters, %2 UTF-8 bytes</source>
        <translation>Символов: %1, байт UTF-8: %2</translation>
    </message>
    <message>
        <source>Unverified: no source is known for 127 bytes,
nor the game version it held in.
A chat line longer than that may be cut.</source>
        <translation>Не подтверждено: источник для 127 байт неизвестен,
как и версия игры, в которой это было.
Более длинная строка чата может обрезаться.</translation>
    </message>
    <message>
        <source>A lobby sender over 254 bytes is kicked:
the public gowarcraft3 library,
network/lobby/lobby.go.</source>
        <translation>Отправителя в лобби длиннее 254 байт выкидывает:
открытая библиотека gowarcraft3,
network/lobby/lobby.go.</translation>
    </message>
    <message>
        <source>A string of the map&apos;s object data (names, tooltips, descriptions)
over 1023 bytes crashes the game when a saved game is loaded;
map makers&apos; reports, game version not recorded.
A building&apos;s extended tooltip itself holds 8191 characters
(seen in 1.32.10), but a map that may be saved keeps to 1023.</source>
        <translation>Строка данных объектов карты (имена, подсказки, описания)
длиннее 1023 байт роняет игру при загрузке сохранения;
сообщения картостроителей, версия игры не указана.
Расширенная подсказка здания сама вмещает 8191 символ
(замечено в 1.32.10), но карта, которую можно сохранять, держится 1023.</translation>
    </message>
    <message>
        <source>A string in the map&apos;s script holds about 4096 characters;
map makers&apos; reports, game version not recorded.</source>
        <translation>Строка в скрипте карты вмещает около 4096 символов;
сообщения картостроителей, версия игры не указана.</translation>
    </message>
    <message>
        <source>chat line</source>
        <translation>строка чата</translation>
    </message>
    <message>
        <source>lobby chat</source>
        <translation>чат лобби</translation>
    </message>
    <message>
        <source>object data string</source>
        <translation>строка данных объектов</translation>
    </message>
    <message>
        <source>script string</source>
        <translation>строка скрипта</translation>
    </message>
    <message>
        <source>Battle.net chat</source>
        <translation>чат Battle.net</translation>
    </message>
    <message>
        <source>224 bytes with the terminating NUL, the public protocol documentation of packet 0x0E</source>
        <translation>224 байта с завершающим NUL, открытая документация протокола, пакет 0x0E</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 байт</translation>
    </message>
    <message>
        <source>%1 bytes, unverified</source>
        <translation>%1 байт, не подтверждено</translation>
    </message>
    <message>
        <source>%1 (%2): %3 over</source>
        <translation>%1 (%2): превышение на %3</translation>
    </message>
</context>
<context>
    <name>mainwindow::GradientDesigner</name>
    <message>
        <source>Gradient Designer</source>
        <translation>Редактор градиентов</translation>
    </message>
    <message>
        <source>Click the strip to add a stop, drag a handle to move it,
double-click it to choose its colour.
Keys: Left and Right select, Shift moves by 0.01,
Insert adds, Delete removes, Enter chooses the colour</source>
        <translation>Щелчок по полосе добавляет точку, перетаскивание ручки двигает её,
двойной щелчок выбирает её цвет.
Клавиши: влево и вправо выбирают, Shift двигает на 0,01,
Insert добавляет, Delete удаляет, Enter выбирает цвет</translation>
    </message>
    <message>
        <source>Gradient stops</source>
        <translation>Точки градиента</translation>
    </message>
    <message>
        <source>The selected stop&apos;s position, from 0 to 1</source>
        <translation>Положение выбранной точки, от 0 до 1</translation>
    </message>
    <message>
        <source>Stop position</source>
        <translation>Положение точки</translation>
    </message>
    <message>
        <source>The selected stop&apos;s colour: #RRGGBB, a CSS colour name or player:NAME</source>
        <translation>Цвет выбранной точки: #RRGGBB, имя цвета CSS или player:NAME</translation>
    </message>
    <message>
        <source>Stop colour</source>
        <translation>Цвет точки</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Выбрать…</translation>
    </message>
    <message>
        <source>Choose the selected stop&apos;s colour in the colour dialog</source>
        <translation>Выбрать цвет выбранной точки в диалоге цвета</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Remove the selected stop; the last one stays</source>
        <translation>Удалить выбранную точку; последняя остаётся</translation>
    </message>
    <message>
        <source>The colour space the gradient runs through between stops</source>
        <translation>Цветовое пространство, через которое идёт градиент между точками</translation>
    </message>
    <message>
        <source>Straight between the bytes, as Build It</source>
        <translation>Прямо между байтами, как «Создать»</translation>
    </message>
    <message>
        <source>Even lightness, no muddy middle</source>
        <translation>Ровная светлота, без грязной середины</translation>
    </message>
    <message>
        <source>Round the hue circle, brightness as value</source>
        <translation>По цветовому кругу, яркость как значение (value)</translation>
    </message>
    <message>
        <source>Round the hue circle at an even lightness</source>
        <translation>По цветовому кругу при ровной светлоте</translation>
    </message>
    <message>
        <source>Even lightness as CSS lab() measures it</source>
        <translation>Ровная светлота, как её измеряет CSS lab()</translation>
    </message>
    <message>
        <source>Round the hue circle as CSS lch() measures it</source>
        <translation>По цветовому кругу, как его измеряет CSS lch()</translation>
    </message>
    <message>
        <source>Round the hue circle, brightness as lightness</source>
        <translation>По цветовому кругу, яркость как светлота (lightness)</translation>
    </message>
    <message>
        <source>Colour space</source>
        <translation>Цветовое пространство</translation>
    </message>
    <message>
        <source>Colour spaces</source>
        <translation>Цветовые пространства</translation>
    </message>
    <message>
        <source>Which way round the hue circle the gradient turns between two stops, in OkLCh, CIE LCh, HSL and HSV</source>
        <translation>В какую сторону по цветовому кругу градиент поворачивает между двумя точками, в OkLCh, CIE LCh, HSL и HSV</translation>
    </message>
    <message>
        <source>shorter way</source>
        <translation>короткий путь</translation>
    </message>
    <message>
        <source>longer way</source>
        <translation>длинный путь</translation>
    </message>
    <message>
        <source>Hue direction</source>
        <translation>Направление тона</translation>
    </message>
    <message>
        <source>Hue directions</source>
        <translation>Направления тона</translation>
    </message>
    <message>
        <source>Hard steps: the text in this many bands of one colour each, the first in the first stop&apos;s colour and the last in the last&apos;s</source>
        <translation>Жёсткие ступени: текст в стольких полосах по одному цвету, первая цвета первой точки, последняя — последней</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Ступени</translation>
    </message>
    <message>
        <source>Replace the stops with a named gradient</source>
        <translation>Заменить точки именованным градиентом</translation>
    </message>
    <message>
        <source>Preset…</source>
        <translation>Шаблон…</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Шаблон</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Шаблоны</translation>
    </message>
    <message>
        <source>&amp;Reverse</source>
        <translation>&amp;Обратить</translation>
    </message>
    <message>
        <source>Mirror the stops: the last colour comes first</source>
        <translation>Отразить точки: последний цвет идёт первым</translation>
    </message>
    <message>
        <source>Spread &amp;evenly</source>
        <translation>&amp;Равномерно</translation>
    </message>
    <message>
        <source>Put the stops at even distances from 0 to 1</source>
        <translation>Расставить точки на равных расстояниях от 0 до 1</translation>
    </message>
    <message>
        <source>From e&amp;ditors</source>
        <translation>Из р&amp;едакторов</translation>
    </message>
    <message>
        <source>Start again from the main window&apos;s two colours and transparency</source>
        <translation>Начать заново с двух цветов и прозрачности главного окна</translation>
    </message>
    <message>
        <source>The game&apos;s player colours and its gold text colour</source>
        <translation>Цвета игроков в игре и её цвет золотого текста</translation>
    </message>
    <message>
        <source>Player colours</source>
        <translation>Цвета игроков</translation>
    </message>
    <message>
        <source>Give the selected stop the colour %1</source>
        <translation>Дать выбранной точке цвет %1</translation>
    </message>
    <message>
        <source>last character on the last colour</source>
        <translation>последний символ последнего цвета</translation>
    </message>
    <message>
        <source>The last character gets the last stop&apos;s colour exactly</source>
        <translation>Последний символ получает ровно цвет последней точки</translation>
    </message>
    <message>
        <source>no code on spaces</source>
        <translation>без кодов на пробелах</translation>
    </message>
    <message>
        <source>Leave spaces, tabs and line breaks without a colour code</source>
        <translation>Оставлять пробелы, табуляции и переводы строк без цветового кода</translation>
    </message>
    <message>
        <source>Write a code only where the colour changes</source>
        <translation>Писать код только там, где цвет меняется</translation>
    </message>
    <message>
        <source>each line its own gradient</source>
        <translation>у каждой строки свой градиент</translation>
    </message>
    <message>
        <source>Run the gradient over each line of the input anew</source>
        <translation>Запускать градиент заново на каждой строке исходного текста</translation>
    </message>
    <message>
        <source>The input&apos;s first line as the game draws it with this gradient</source>
        <translation>Первая строка исходного текста так, как игра рисует её с этим градиентом</translation>
    </message>
    <message>
        <source>Drawn line</source>
        <translation>Рисуемая строка</translation>
    </message>
    <message>
        <source>Copy as co&amp;mmand line</source>
        <translation>Копировать как &amp;команду</translation>
    </message>
    <message>
        <source>Put the tintwright-cli command that writes the same output on the clipboard</source>
        <translation>Поместить в буфер обмена команду tintwright-cli, которая пишет тот же результат</translation>
    </message>
    <message>
        <source>&amp;Build</source>
        <translation>&amp;Создать</translation>
    </message>
    <message>
        <source>Colour the input with this gradient into the output; Undo brings the previous output back</source>
        <translation>Раскрасить исходный текст этим градиентом в результат; «Отменить» возвращает прежний результат</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Добавить</translation>
    </message>
    <message>
        <source>Append the input coloured with this gradient to the output; Undo brings the previous output back</source>
        <translation>Добавить к результату текст, раскрашенный этим градиентом; «Отменить» возвращает прежний результат</translation>
    </message>
    <message>
        <source>&amp;Position:</source>
        <translation>&amp;Положение:</translation>
    </message>
    <message>
        <source>C&amp;olour:</source>
        <translation>&amp;Цвет:</translation>
    </message>
    <message>
        <source>&amp;Space:</source>
        <translation>Пространст&amp;во:</translation>
    </message>
    <message>
        <source>&amp;Hue:</source>
        <translation>&amp;Тон:</translation>
    </message>
    <message>
        <source>S&amp;teps:</source>
        <translation>Ст&amp;упени:</translation>
    </message>
    <message>
        <source>Pla&amp;yer colours:</source>
        <translation>Цвета &amp;игроков:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a position: type a number from 0 to 1</source>
        <translation>«%1» — не положение: введите число от 0 до 1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a colour: type #RRGGBB, a CSS colour name such as gold, or player:NAME</source>
        <translation>«%1» — не цвет: введите #RRGGBB, имя цвета CSS, например gold, или player:NAME</translation>
    </message>
    <message>
        <source>compact</source>
        <translation>сжато</translation>
    </message>
    <message>
        <source>Gradient designs (*.json);;All files (*)</source>
        <translation>Проекты градиентов (*.json);;Все файлы (*)</translation>
    </message>
    <message>
        <source>The shell the command line is copied for and pasted from</source>
        <translation>Оболочка, для которой копируется командная строка и из которой она вставляется</translation>
    </message>
    <message>
        <source>POSIX shell</source>
        <translation>оболочка POSIX</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>Оболочка</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>Оболочки</translation>
    </message>
    <message>
        <source>Paste command &amp;line</source>
        <translation>Вставить ко&amp;мандную строку</translation>
    </message>
    <message>
        <source>Take the design from a tintwright-cli command line on the clipboard, written for the shell beside it</source>
        <translation>Взять проект из командной строки tintwright-cli в буфере обмена, написанной для оболочки рядом</translation>
    </message>
    <message>
        <source>Sa&amp;ve Design…</source>
        <translation>Сохр&amp;анить проект…</translation>
    </message>
    <message>
        <source>Save the stops, the space, the steps and the options to a file; tintwright-cli --design FILE writes what Build writes</source>
        <translation>Сохранить точки, пространство, ступени и параметры в файл; tintwright-cli --design ФАЙЛ пишет то же, что «Создать»</translation>
    </message>
    <message>
        <source>Ope&amp;n Design…</source>
        <translation>Откр&amp;ыть проект…</translation>
    </message>
    <message>
        <source>Replace the design by one saved to a file</source>
        <translation>Заменить проект сохранённым в файле</translation>
    </message>
    <message>
        <source>What the last save, open, copy or paste did</source>
        <translation>Что сделало последнее сохранение, открытие, копирование или вставка</translation>
    </message>
    <message>
        <source>Designer message</source>
        <translation>Сообщение редактора</translation>
    </message>
    <message>
        <source>&amp;for:</source>
        <translation>дл&amp;я:</translation>
    </message>
    <message>
        <source>%1 Nothing was copied.</source>
        <translation>%1 Ничего не скопировано.</translation>
    </message>
    <message>
        <source>Copied the command line for %1.</source>
        <translation>Скопирована командная строка для %1.</translation>
    </message>
    <message>
        <source>The clipboard holds no command line for %1: it has %2.</source>
        <translation>В буфере обмена нет командной строки для %1: там %2.</translation>
    </message>
    <message>
        <source>Took the design from the command line.</source>
        <translation>Проект взят из командной строки.</translation>
    </message>
    <message>
        <source>Save Design</source>
        <translation>Сохранить проект</translation>
    </message>
    <message>
        <source>The design was not saved to %1: %2.</source>
        <translation>Проект не сохранён в %1: %2.</translation>
    </message>
    <message>
        <source>Saved the design to %1.</source>
        <translation>Проект сохранён в %1.</translation>
    </message>
    <message>
        <source>Open Design</source>
        <translation>Открыть проект</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>%1 не читается: %2.</translation>
    </message>
    <message>
        <source>%1 was not opened. %2</source>
        <translation>%1 не открыт. %2</translation>
    </message>
    <message>
        <source>Opened the design %1.</source>
        <translation>Открыт проект %1.</translation>
    </message>
</context>
<context>
    <name>mainwindow::MapStringsWindow</name>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Открыть…</translation>
    </message>
    <message>
        <source>Open &amp;Folder Map…</source>
        <translation>Открыть карту-п&amp;апку…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Сохранить &amp;как…</translation>
    </message>
    <message>
        <source>O&amp;ver its limit</source>
        <translation>Св&amp;ерх лимита</translation>
    </message>
    <message>
        <source>To &amp;Input</source>
        <translation>В &amp;исходный текст</translation>
    </message>
    <message>
        <source>Colour with the &amp;Designer</source>
        <translation>Раскрасить в &amp;редакторе</translation>
    </message>
    <message>
        <source>&amp;Put Back</source>
        <translation>&amp;Вернуть в карту</translation>
    </message>
    <message>
        <source>&amp;Colour Chosen</source>
        <translation>Раскрасить в&amp;ыбранные</translation>
    </message>
    <message>
        <source>&amp;Remove Codes</source>
        <translation>&amp;Удалить коды</translation>
    </message>
    <message>
        <source>Map Strings</source>
        <translation>Строки карты</translation>
    </message>
    <message>
        <source>Opens a map (.w3m, .w3x) or a string table (.wts)</source>
        <translation>Открывает карту (.w3m, .w3x) или таблицу строк (.wts)</translation>
    </message>
    <message>
        <source>Opens a folder map: a folder holding the map&apos;s files</source>
        <translation>Открывает карту-папку: папку с файлами карты</translation>
    </message>
    <message>
        <source>Writes the changed texts into the map; before the first save a backup of the map as it was goes beside it (NAME.bak)</source>
        <translation>Записывает изменённые тексты в карту; перед первым сохранением рядом кладётся копия карты в прежнем виде (NAME.bak)</translation>
    </message>
    <message>
        <source>Writes the map with its changes to a new file</source>
        <translation>Записывает карту с изменениями в новый файл</translation>
    </message>
    <message>
        <source>Which of the map&apos;s string tables is listed</source>
        <translation>Какая из таблиц строк карты показана</translation>
    </message>
    <message>
        <source>String table</source>
        <translation>Таблица строк</translation>
    </message>
    <message>
        <source>String tables</source>
        <translation>Таблицы строк</translation>
    </message>
    <message>
        <source>Lists the entries whose label or drawn text holds these words</source>
        <translation>Показывает записи, у которых метка или рисуемый текст содержит эти слова</translation>
    </message>
    <message>
        <source>Filter by text or label</source>
        <translation>Фильтр по тексту или метке</translation>
    </message>
    <message>
        <source>Lists the entries that this file of the map refers to</source>
        <translation>Показывает записи, на которые ссылается этот файл карты</translation>
    </message>
    <message>
        <source>Filter by file</source>
        <translation>Фильтр по файлу</translation>
    </message>
    <message>
        <source>Files of the map</source>
        <translation>Файлы карты</translation>
    </message>
    <message>
        <source>Lists only the entries longer than the game takes</source>
        <translation>Показывает только записи длиннее, чем принимает игра</translation>
    </message>
    <message>
        <source>The entries of the string table; the text as the game draws it, its size against its limit in UTF-8 bytes</source>
        <translation>Записи таблицы строк; текст так, как его рисует игра, его размер против лимита в байтах UTF-8</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Записи</translation>
    </message>
    <message>
        <source>Puts the chosen entry&apos;s text, codes and all, in the input box</source>
        <translation>Помещает текст выбранной записи вместе с кодами в поле исходного текста</translation>
    </message>
    <message>
        <source>Puts the chosen entry&apos;s drawn text in the input box and opens the Gradient Designer</source>
        <translation>Помещает рисуемый текст выбранной записи в поле исходного текста и открывает редактор градиентов</translation>
    </message>
    <message>
        <source>Writes the output box&apos;s text into the chosen entry (Ctrl+Z here takes it back)</source>
        <translation>Записывает текст поля результата в выбранную запись (Ctrl+Z здесь отменяет)</translation>
    </message>
    <message>
        <source>Colours the drawn text of each chosen entry on its own with the Gradient Designer&apos;s gradient</source>
        <translation>Раскрашивает рисуемый текст каждой выбранной записи по отдельности градиентом редактора градиентов</translation>
    </message>
    <message>
        <source>Takes the colour codes out of every chosen entry</source>
        <translation>Убирает цветовые коды из всех выбранных записей</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Метка</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>Отме&amp;нить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>The map has changes that are not saved. Save them?</source>
        <translation>В карте есть несохранённые изменения. Сохранить их?</translation>
    </message>
    <message>
        <source>Open a Map</source>
        <translation>Открыть карту</translation>
    </message>
    <message>
        <source>Maps and string tables (*.w3m *.w3x *.wts);;All files (*)</source>
        <translation>Карты и таблицы строк (*.w3m *.w3x *.wts);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Open a Folder Map</source>
        <translation>Открыть карту-папку</translation>
    </message>
    <message>
        <source>Save the Map As</source>
        <translation>Сохранить карту как</translation>
    </message>
    <message>
        <source>The map&apos;s own table</source>
        <translation>Собственная таблица карты</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>Открыто: %1</translation>
    </message>
    <message>
        <source>Not saved: the backup could not be made: %1</source>
        <translation>Не сохранено: не удалось сделать резервную копию: %1</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Не сохранено: %1</translation>
    </message>
    <message>
        <source>Saved; the map as it was is in %1</source>
        <translation>Сохранено; карта в прежнем виде лежит в %1</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Сохранено как %1</translation>
    </message>
    <message>
        <source>(a later entry of this id, not used) </source>
        <translation>(более поздняя запись с этим ID, не используется) </translation>
    </message>
    <message>
        <source>UTF-8 bytes of the text / the most the game takes (%1)</source>
        <translation>Байты UTF-8 текста / максимум, который принимает игра (%1)</translation>
    </message>
    <message>
        <source>object data</source>
        <translation>данные объектов</translation>
    </message>
    <message>
        <source>other strings</source>
        <translation>прочие строки</translation>
    </message>
    <message>
        <source>Every file</source>
        <translation>Все файлы</translation>
    </message>
    <message>
        <source>Map Strings*</source>
        <translation>Строки карты*</translation>
    </message>
    <message>
        <source>Put Back into %1</source>
        <translation>Возврат в %1</translation>
    </message>
    <message>
        <source>Colour %1 entries</source>
        <translation>Раскрашено записей: %1</translation>
    </message>
    <message>
        <source>Remove the codes of %1 entries</source>
        <translation>Удалены коды записей: %1</translation>
    </message>
    <message>
        <source>Entry %1 cannot hold that text: %2</source>
        <translation>Запись %1 не может вместить этот текст: %2</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Отменено: %1</translation>
    </message>
    <message>
        <source>Colour entry %1</source>
        <translation>Раскрашена запись %1</translation>
    </message>
    <message>
        <source>Remove the codes of entry %1</source>
        <translation>Удалены коды записи %1</translation>
    </message>
    <message>
        <source>&amp;Map:</source>
        <translation>Кар&amp;та:</translation>
    </message>
    <message>
        <source>The map open; type or paste the path of a map, a folder map or a string table and press Enter to open it</source>
        <translation>Открытая карта; введите или вставьте путь к карте, карте-папке или таблице строк и нажмите Enter, чтобы открыть</translation>
    </message>
    <message>
        <source>Map path</source>
        <translation>Путь к карте</translation>
    </message>
    <message>
        <source>No map open: type its path, Open, Open Folder Map or drop one here</source>
        <translation>Карта не открыта: введите её путь, «Открыть», «Открыть карту-папку» или перетащите её сюда</translation>
    </message>
</context>
<context>
    <name>mainwindow::OutputHistoryWindow</name>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Восстановить</translation>
    </message>
    <message>
        <source>Output History</source>
        <translation>История результатов</translation>
    </message>
    <message>
        <source>Outputs of this run</source>
        <translation>Результаты этого запуска</translation>
    </message>
    <message>
        <source>Newest first; Enter puts the chosen one back in the output box</source>
        <translation>Новые сверху; Enter возвращает выбранный в поле результата</translation>
    </message>
    <message>
        <source>Every output of this run, newest first; kept until the window closes, never saved</source>
        <translation>Все результаты этого запуска, новые сверху; хранятся до закрытия окна, никогда не сохраняются</translation>
    </message>
    <message>
        <source>Chosen output as the game draws it</source>
        <translation>Выбранный результат так, как его рисует игра</translation>
    </message>
    <message>
        <source>Puts the chosen output back in the output box; Undo brings back the one it replaces</source>
        <translation>Возвращает выбранный результат в поле результата; «Отменить» возвращает заменённый</translation>
    </message>
    <message>
        <source>%1 older outputs were let go to keep the history within 128 MB</source>
        <translation>Отброшено старых результатов: %1, чтобы история не превышала 128 МБ</translation>
    </message>
    <message>
        <source>No output yet</source>
        <translation>Результатов пока нет</translation>
    </message>
    <message>
        <source>%1, %2: %3 characters, %4 UTF-8 bytes</source>
        <translation>%1, %2: символов: %3, байт UTF-8: %4</translation>
    </message>
    <message>
        <source>edited in the output box</source>
        <translation>изменено в поле результата</translation>
    </message>
</context>
<context>
    <name>mainwindow::StopBar</name>
    <message>
        <source>Gradient stops</source>
        <translation>Точки градиента</translation>
    </message>
    <message>
        <source>Stop %1 of %2 at %3 in %4. Left and Right select a stop, Shift moves it, Insert adds one, Delete removes it, Enter chooses its colour.</source>
        <translation>Точка %1 из %2 в %3, цвет %4. Влево и вправо выбирают точку, Shift двигает её, Insert добавляет, Delete удаляет, Enter выбирает её цвет.</translation>
    </message>
</context>
</TS>
