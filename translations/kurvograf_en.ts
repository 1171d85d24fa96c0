<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="uk">
<context>
    <name>CalculationTable</name>
    <message>
        <source>№</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Нижня межа</source>
        <translation>Lower bound</translation>
    </message>
    <message>
        <source>Верхня межа</source>
        <translation>Upper bound</translation>
    </message>
    <message>
        <source>xj</source>
        <translation>xj</translation>
    </message>
    <message>
        <source>mj</source>
        <translation>mj</translation>
    </message>
    <message>
        <source>Puj</source>
        <translation>Puj</translation>
    </message>
    <message>
        <source>uj</source>
        <translation>uj</translation>
    </message>
    <message>
        <source>φ(uj)</source>
        <translation>φ(uj)</translation>
    </message>
    <message>
        <source>Pj</source>
        <translation>Pj</translation>
    </message>
    <message>
        <source>m′j</source>
        <translation>m′j</translation>
    </message>
    <message>
        <source>(mj − m′j)²/m′j</source>
        <translation>(mj − m′j)²/m′j</translation>
    </message>
    <message>
        <source>p = P(χ² ≥ X²) при f = %1: %2.</source>
        <translation>p = P(χ² ≥ observed χ²) with f = %1: %2.</translation>
    </message>
    <message>
        <source>Випадок на межі: за округленим X² гіпотеза приймається, але p = %1 менше за %2.</source>
        <translation>A borderline case: by the rounded χ² the hypothesis is accepted, but p = %1 is below %2.</translation>
    </message>
    <message>
        <source>Теоретична частота m′j менша за 5 в інтервалі %1: наближення χ² тут неточне.</source>
        <translation>The theoretical frequency m′j is below 5 in interval %1: the χ² approximation is inexact here.</translation>
    </message>
    <message>
        <source>Теоретична частота m′j менша за 5 в інтервалах %1: наближення χ² тут неточне.</source>
        <translation>The theoretical frequency m′j is below 5 in intervals %1: the χ² approximation is inexact here.</translation>
    </message>
    <message>
        <source>X² = %1</source>
        <translation>χ² = %1</translation>
    </message>
</context>
<context>
    <name>ChartDescription</name>
    <message>
        <source>точок немає</source>
        <translation>no points</translation>
    </message>
    <message>
        <source>%1. Координати: %2 від %3. %4: %5.</source>
        <translation>%1. Coordinates: %2 against %3. %4: %5.</translation>
    </message>
</context>
<context>
    <name>ChartTexts</name>
    <message>
        <source>Графіки розподілу випадкової величини за нормальним законом</source>
        <translation>Distribution graphs of a random variable under the normal law</translation>
    </message>
    <message>
        <source>Розмір xі, мм</source>
        <translation>Size xi, mm</translation>
    </message>
    <message>
        <source>Ймовірність Pu,Pu&apos;,P</source>
        <translation>Probability Pu,Pu&apos;,P</translation>
    </message>
    <message>
        <source>Pu&apos;(x)-експериментальна згладжена</source>
        <translation>Pu&apos;(x)-experimental smoothed</translation>
    </message>
    <message>
        <source>Ймовірність Pu,Pu`,P</source>
        <translation>Probability Pu,Pu`,P</translation>
    </message>
    <message>
        <source>Pu(x) - експериментальна</source>
        <translation>Pu(x) - experimental</translation>
    </message>
    <message>
        <source>Pu`(x)-експериментальна зглаждена</source>
        <translation>Pu`(x)-experimental smoothed</translation>
    </message>
    <message>
        <source>P(x) - теоретична</source>
        <translation>P(x) - theoretical</translation>
    </message>
    <message>
        <source>Частота mu,mu`</source>
        <translation>Frequency mu,mu`</translation>
    </message>
    <message>
        <source>mu(x) - експериментальна</source>
        <translation>mu(x) - experimental</translation>
    </message>
    <message>
        <source>mu`(x) - експериментальна зглаждена</source>
        <translation>mu`(x) - experimental smoothed</translation>
    </message>
</context>
<context>
    <name>ClassReport</name>
    <message>
        <source>Звіт, с.</source>
        <translation>Report, p.</translation>
    </message>
    <message>
        <source>Звіт класу</source>
        <translation>Class report</translation>
    </message>
</context>
<context>
    <name>ClassTable</name>
    <message>
        <source>Таблиця класу</source>
        <translation>Class table</translation>
    </message>
    <message>
        <source>Файлів: %1. Розраховано: %2. Не розраховано: %3.</source>
        <translation>Files: %1. Calculated: %2. Not calculated: %3.</translation>
    </message>
</context>
<context>
    <name>ClipboardText</name>
    <message>
        <source>Програма, що тримає буфер обміну, не відповідає</source>
        <translation>The program holding the clipboard is not responding</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Показати цю довідку й вийти.</source>
        <translation>Show this help and exit.</translation>
    </message>
    <message>
        <source>Те саме, що --help.</source>
        <translation>The same as --help.</translation>
    </message>
    <message>
        <source>Показати версію та ліцензію й вийти.</source>
        <translation>Show the version and the licence and exit.</translation>
    </message>
    <message>
        <source>Розрахувати кожен ФАЙЛ і вивести результати, не відкриваючи вікна.</source>
        <translation>Calculate each FILE and print the results, without opening the window.</translation>
    </message>
    <message>
        <source>Розрахувати ФАЙЛ і записати звіт у ЗВІТ.pdf, не відкриваючи вікна.</source>
        <translation>Calculate FILE and write the report to REPORT.pdf, without opening the window.</translation>
    </message>
    <message>
        <source>Вигляд результатів: %1.</source>
        <translation>Format of the results: %1.</translation>
    </message>
    <message>
        <source>вигляд</source>
        <translation>format</translation>
    </message>
    <message>
        <source>Ідентифікаційні дані для розрахунку (типово: ім&apos;я файлу).</source>
        <translation>Identification for the calculation (by default the file&apos;s name).</translation>
    </message>
    <message>
        <source>текст</source>
        <translation>text</translation>
    </message>
    <message>
        <source>Докладніше: kurvograf --help</source>
        <translation>More information: kurvograf --help</translation>
    </message>
    <message>
        <source>невідомий вигляд «%1»: %2</source>
        <translation>unknown format “%1”: %2</translation>
    </message>
    <message>
        <source>--results потребує хоча б одного файлу</source>
        <translation>--results needs at least one file</translation>
    </message>
    <message>
        <source>--report потребує ФАЙЛ і ЗВІТ.pdf</source>
        <translation>--report needs FILE and REPORT.pdf</translation>
    </message>
    <message>
        <source>--results і --report не можна поєднувати</source>
        <translation>--results and --report cannot be combined</translation>
    </message>
    <message>
        <source>--format лише разом з --results</source>
        <translation>--format only together with --results</translation>
    </message>
    <message>
        <source>--identification лише разом з --results або --report</source>
        <translation>--identification only together with --results or --report</translation>
    </message>
    <message>
        <source>Кінець параметрів: усі аргументи далі — імена файлів, також ті, що починаються з «-».</source>
        <translation>End of options: every argument after it is a file name, also one that starts with “-”.</translation>
    </message>
    <message>
        <source>ФАЙЛ</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Файл вибірки (одне значення в рядку).</source>
        <translation>A sample file (one value per line).</translation>
    </message>
    <message>
        <source>
Аргументи:
</source>
        <translation>
Arguments:
</translation>
    </message>
    <message>
        <source>
Код завершення: 0 — усі файли розраховано, 1 — файл не прийнято або
розрахунок не вдався, 2 — неправильний виклик.
</source>
        <translation>
Exit status: 0 — every file calculated, 1 — a file refused or its
calculation failed, 2 — wrong usage.
</translation>
    </message>
    <message>
        <source>kurvograf %1
© 2026 Розробники Kurvograf
Ліцензія GPL-3.0-or-later: GNU GPL версії 3 або новішої
&lt;https://www.gnu.org/licenses/gpl.html&gt;.
Це вільна програма: її можна змінювати й поширювати.
Жодних гарантій, наскільки це дозволяє закон.
</source>
        <translation>kurvograf %1
© 2026 Kurvograf developers
Licence GPL-3.0-or-later: GNU GPL version 3 or later
&lt;https://www.gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</translation>
    </message>
    <message>
        <source>%1 (типово)</source>
        <translation>%1 (default)</translation>
    </message>
    <message>
        <source>%1 або %2</source>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>Файл не прийнято: %1</source>
        <translation>File refused: %1</translation>
    </message>
    <message>
        <source>Помилка: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>«%1»</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>невідомий параметр %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>%1 не приймає значення</source>
        <translation>%1 takes no value</translation>
    </message>
    <message>
        <source>після %1 бракує значення</source>
        <translation>the value after %1 is missing</translation>
    </message>
    <message>
        <source>ЗВІТ.pdf</source>
        <translation>REPORT.pdf</translation>
    </message>
    <message>
        <source>--class-report потребує хоча б одного файлу</source>
        <translation>--class-report needs at least one file</translation>
    </message>
    <message>
        <source>--class-report не можна поєднувати з --results чи --report</source>
        <translation>--class-report cannot be combined with --results or --report</translation>
    </message>
    <message>
        <source>Використання: kurvograf [ПАРАМЕТРИ] [--] [ФАЙЛ...]
Статистична обробка результатів вимірювань: групування вибірки, параметри
розподілу, нормальний закон і перевірка за критерієм Пірсона (α = 0,05).
Без параметрів відкриває вікно; з ФАЙЛОМ — вікно з завантаженою вибіркою;
з кількома ФАЙЛАМИ — ще й вікно «Клас» з розрахунком кожного.

  kurvograf [ФАЙЛ...]
  kurvograf --results [--format %1] [--identification ТЕКСТ] ФАЙЛ...
  kurvograf --report [--identification ТЕКСТ] ФАЙЛ ЗВІТ.pdf
  kurvograf --class-report ЗВІТ.pdf ФАЙЛ...

Параметри:
</source>
        <translation>Usage: kurvograf [OPTIONS] [--] [FILE...]
Statistical processing of measurement results: grouping of the sample, the
parameters of the distribution, the normal law and Pearson&apos;s test (α = 0.05).
Without options it opens the window; with FILE, the window with FILE loaded;
with several FILEs, also the window “Class” with each one calculated.

  kurvograf [FILE...]
  kurvograf --results [--format %1] [--identification TEXT] FILE...
  kurvograf --report [--identification TEXT] FILE REPORT.pdf
  kurvograf --class-report REPORT.pdf FILE...

Options:
</translation>
    </message>
    <message>
        <source>Розрахувати кожен ФАЙЛ і записати звіт класу в ЗВІТ.pdf (ім&apos;я має закінчуватися на .pdf): таблицю класу, де позначено не розраховані файли, потім звіт кожного студента; не відкриваючи вікна.</source>
        <translation>Calculate each FILE and write the class report to REPORT.pdf (the name must end in .pdf): the class table, with the files not calculated marked, then each student&apos;s report; without opening the window.</translation>
    </message>
    <message>
        <source>--class-report: ім&apos;я звіту «%1» має закінчуватися на .pdf</source>
        <translation>--class-report: the report name “%1” must end in .pdf</translation>
    </message>
</context>
<context>
    <name>ExportDialogs</name>
    <message>
        <source>PNG, удвічі щільніший для друку (*.png)</source>
        <translation>PNG, twice as dense for print (*.png)</translation>
    </message>
    <message>
        <source>Зберегти графік:</source>
        <translation>Save chart:</translation>
    </message>
    <message>
        <source>Зберегти звіт:</source>
        <translation>Save report:</translation>
    </message>
    <message>
        <source>графік</source>
        <translation>chart</translation>
    </message>
</context>
<context>
    <name>FileReplacement</name>
    <message>
        <source>Це файл, з якого читається вибірка</source>
        <translation>It is the file the sample is read from</translation>
    </message>
    <message>
        <source>Файл змінився під час запису</source>
        <translation>The file changed while it was being written</translation>
    </message>
    <message>
        <source>Програма, що читає файл, не приймає даних</source>
        <translation>The program reading the file does not take the data</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>     Програма призначена для автоматизації розрахунку та побудови експериментального,
згладженого експериментального та теоретичного графіків розподілу випадкової величини
за нормальним законом (законом Гауса), а також для перевірки гіпотези про узгодженість
законів розподілу за критерієм Пірсона. 
     Для роботи з програмою спочатку необхідно ввести ідентифікаційні дані (ПІБ, група) та
обрати бажану кількість значень вихідних даних у відповідних віконцях. Після цього треба
заповнити таблицю. Це можна зробити вручну або завантажити дані з файлу з розширен-
ням txt натиснувши відповідну кнопку. Необхідно пам`ятати, що: кількість рядків текстово-
го файлу повинна відповідати дозволеній кількості значень вихідних даних; кожному рядку
повинно відповідати лише одне значення без будь-яких розділових знаків (наприклад, 20
рядків - 20 значень); десяткові дроби можна записувати через кому або крапку. Після
заповнення таблиці необхідно натиснути кнопку &quot;Розрахувати&quot;. У нижньому правому куті 
під графіком можна змінювати систему координат.
     Для збереження введених в таблицю даних у файл з розширенням txt або очищення
вікна програми від результатів розрахунку та побудови треба натиснути відповідні кнопки.</source>
        <translation>     The program automates the calculation and the plotting of the experimental, the
smoothed experimental and the theoretical distribution graphs of a random variable under
the normal (Gaussian) law, and tests the hypothesis that the distribution laws agree by
Pearson&apos;s criterion.
     To work with the program, first enter the identification data (full name, group) and
choose the number of values in the boxes for them. Then fill in the table: type the values
by hand, or load them from a file with the txt extension with the button for it. Remember
that the number of lines of the text file must be one of the allowed numbers of values, and
that each line holds exactly one value with no separators (for example, 20 lines - 20
values); decimal fractions may be written with a comma or a point. Once the table is
filled, press the &quot;Calculate&quot; button. In the bottom right corner under the chart the
coordinate system can be switched.
     To save the values of the table to a file with the txt extension, or to clear the
program&apos;s window of the results, press the buttons for them.</translation>
    </message>
    <message>
        <source>вставити стовпець значень (з електронної таблиці чи текстового файлу) від поточної комірки вниз; від комірки 1 він задає і кількість значень</source>
        <translation>paste a column of values (from a spreadsheet or a text file) from the current cell down; from cell 1 it also sets the number of values</translation>
    </message>
    <message>
        <source>скасувати і повторити набране, вибір кількості значень, вставлення, завантаження чи очищення</source>
        <translation>undo and redo the typing, the choice of the number of values, a paste, a load or a clear</translation>
    </message>
    <message>
        <source>копіювати результати (два стовпці для електронної таблиці)</source>
        <translation>copy the results (two columns for a spreadsheet)</translation>
    </message>
    <message>
        <source>зберегти звіт у PDF, друкувати звіт</source>
        <translation>save the report as PDF, print the report</translation>
    </message>
    <message>
        <source>зберегти графік (PNG чи SVG), копіювати графік, копіювати його для друку</source>
        <translation>save the chart (PNG or SVG), copy the chart, copy it for print</translation>
    </message>
    <message>
        <source>«Таблиця розрахунку»: розрахунок X² за інтервалами і друга думка про вибірку</source>
        <translation>“Calculation table”: χ² by intervals and a second opinion on the sample</translation>
    </message>
    <message>
        <source>ця довідка</source>
        <translation>this help</translation>
    </message>
    <message>
        <source>     Клавіші та команди поза меню:</source>
        <translation>     Keys and commands beyond the menu:</translation>
    </message>
    <message>
        <source>файл txt, перетягнутий на вікно, завантажується, як кнопкою «Завантажити»; кілька файлів, перетягнутих чи вибраних у «Завантажити» разом, відкриваються у вікні «Клас».</source>
        <translation>a txt file dropped on the window is loaded as by “Load”; several files dropped or picked in “Load” together open in the “Class” window.</translation>
    </message>
    <message>
        <source>     Права кнопка миші або клавіша Menu на графіку, панелях, полях і комірках відкриває їхнє меню. Команда, недоступна до розрахунку чи після зміни даних, пояснює чому.</source>
        <translation>     The right mouse button or the Menu key on the chart, the panels, the fields and the cells opens their menu. A command that is unavailable before a calculation or after the data changed says why.</translation>
    </message>
</context>
<context>
    <name>IdentificationEdit</name>
    <message>
        <source>Ідентифікаційні дані</source>
        <translation>Identification</translation>
    </message>
    <message>
        <source>у форматі: ПІБ, група</source>
        <translation>as: full name, group</translation>
    </message>
    <message>
        <source>Ідентифікаційні дані:</source>
        <translation>Identification:</translation>
    </message>
</context>
<context>
    <name>LastCalculation</name>
    <message>
        <source>Дані змінено після розрахунку: виконайте «Розрахувати» ще раз.</source>
        <translation>The data changed after the calculation: run “Calculate” again.</translation>
    </message>
    <message>
        <source>Розрахунок не завершено: результатів немає.</source>
        <translation>The calculation did not complete: there are no results.</translation>
    </message>
    <message>
        <source>Результатів немає: спочатку виконайте «Розрахувати».</source>
        <translation>No results yet: run “Calculate” first.</translation>
    </message>
</context>
<context>
    <name>LoadCommand</name>
    <message>
        <source><byte value="xd"/>
    Некоректна кількість значень у файлі!</source>
        <translation><byte value="xd"/>
    Wrong number of values in the file!</translation>
    </message>
    <message>
        <source>Перевірте правильність вводу значення №%1<byte value="xd"/>
у файлі або введіть його безпосередньо у<byte value="xd"/>
комірку.</source>
        <translation>Check how value No. %1 is written<byte value="xd"/>
in the file, or type it straight into<byte value="xd"/>
its cell.</translation>
    </message>
</context>
<context>
    <name>ParameterPanel</name>
    <message>
        <source>мм</source>
        <translation>mm</translation>
    </message>
</context>
<context>
    <name>PasteCommand</name>
    <message>
        <source><byte value="xd"/>
    Вставлений текст завеликий!<byte value="xd"/>
    Таблицю не змінено.</source>
        <translation><byte value="xd"/>
    The pasted text is too large!<byte value="xd"/>
    The table is unchanged.</translation>
    </message>
    <message>
        <source>Рядок №%1 вставленого тексту<byte value="xd"/>
не є числом.<byte value="xd"/>
Таблицю не змінено.</source>
        <translation>Line %1 of the pasted text<byte value="xd"/>
is not a number.<byte value="xd"/>
The table is unchanged.</translation>
    </message>
    <message>
        <source>Рядок №%1 вставленого тексту<byte value="xd"/>
не вміщується в %2 рядків таблиці.<byte value="xd"/>
Таблицю не змінено.</source>
        <translation>Line %1 of the pasted text<byte value="xd"/>
does not fit into the %2 rows of the table.<byte value="xd"/>
The table is unchanged.</translation>
    </message>
    <message>
        <source>Комірка №%1 вставленого рядка<byte value="xd"/>
не є числом.<byte value="xd"/>
Таблицю не змінено.</source>
        <translation>Cell %1 of the pasted row<byte value="xd"/>
is not a number.<byte value="xd"/>
The table is unchanged.</translation>
    </message>
    <message>
        <source>Комірка №%1 вставленого рядка<byte value="xd"/>
не вміщується в %2 рядків таблиці.<byte value="xd"/>
Таблицю не змінено.</source>
        <translation>Cell %1 of the pasted row<byte value="xd"/>
does not fit into the %2 rows of the table.<byte value="xd"/>
The table is unchanged.</translation>
    </message>
    <message>
        <source>Вставлений текст має кілька стовпців<byte value="xd"/>
(рядків: %1, стовпців: %2).<byte value="xd"/>
Виділіть і скопіюйте лише стовпець значень.<byte value="xd"/>
Таблицю не змінено.</source>
        <translation>The pasted text has several columns<byte value="xd"/>
(rows: %1, columns: %2).<byte value="xd"/>
Select and copy only the column of values.<byte value="xd"/>
The table is unchanged.</translation>
    </message>
</context>
<context>
    <name>PrintingModule</name>
    <message>
        <source>Модуль друку або його папку може змінити інший користувач</source>
        <translation>Another user can change the printing module or its folder</translation>
    </message>
    <message>
        <source>Модуль друку пошкоджений</source>
        <translation>The printing module is damaged</translation>
    </message>
    <message>
        <source>Модуль друку іншої версії</source>
        <translation>The printing module belongs to another version</translation>
    </message>
</context>
<context>
    <name>QuantilePlot</name>
    <message>
        <source>Нормальний Q–Q графік</source>
        <translation>Normal Q–Q plot</translation>
    </message>
    <message>
        <source>Квантиль нормального закону z</source>
        <translation>Normal quantile z</translation>
    </message>
    <message>
        <source>Значення вибірки x, мм</source>
        <translation>Sample value x, mm</translation>
    </message>
    <message>
        <source>Упорядковані значення</source>
        <translation>Ordered values</translation>
    </message>
</context>
<context>
    <name>RenderedFile</name>
    <message>
        <source>Не вдалося побудувати вміст файлу</source>
        <translation>The file&apos;s content could not be drawn</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>звіт</source>
        <translation>report</translation>
    </message>
    <message>
        <source>Статистична обробка результатів вимірювань</source>
        <translation>Statistical processing of measurement results</translation>
    </message>
    <message>
        <source>Перевірка узгодженості з нормальним законом розподілу за критерієм Пірсона</source>
        <translation>Agreement with the normal distribution by Pearson&apos;s criterion</translation>
    </message>
    <message>
        <source>Дата: %1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>Вибірка, мм (n = %1)</source>
        <translation>Sample, mm (n = %1)</translation>
    </message>
    <message>
        <source>Параметри розподілу</source>
        <translation>Distribution parameters</translation>
    </message>
    <message>
        <source>Критерій Пірсона</source>
        <translation>Pearson&apos;s criterion</translation>
    </message>
    <message>
        <source>Таблиця розрахунку X²</source>
        <translation>Calculation table of χ²</translation>
    </message>
    <message>
        <source>Друга думка: за вихідними значеннями, без інтервалів</source>
        <translation>Second opinion: from the raw values, without intervals</translation>
    </message>
</context>
<context>
    <name>ReportFooter</name>
    <message>
        <source>Сторінка %1 з %2 (у документі: %3 з %4)</source>
        <translation>Page %1 of %2 (in the document: %3 of %4)</translation>
    </message>
    <message>
        <source>Сторінка %1 з %2</source>
        <translation>Page %1 of %2</translation>
    </message>
</context>
<context>
    <name>ReportPrinter</name>
    <message>
        <source>Друкувати звіт</source>
        <translation>Print report</translation>
    </message>
</context>
<context>
    <name>ResultPanels</name>
    <message>
        <source>Експериментальне мінімальне значення, мм</source>
        <translation>Experimental minimum value, mm</translation>
    </message>
    <message>
        <source>Експериментальне максимальне значення, мм</source>
        <translation>Experimental maximum value, mm</translation>
    </message>
    <message>
        <source>Експериментальний розмах, мм</source>
        <translation>Experimental range, mm</translation>
    </message>
    <message>
        <source>Розрахункова кількість інтервалів</source>
        <translation>Estimated number of intervals</translation>
    </message>
    <message>
        <source>Скорегована кількість інтервалів</source>
        <translation>Corrected number of intervals</translation>
    </message>
    <message>
        <source>Розрахункова величина інтервалу, мм</source>
        <translation>Estimated interval width, mm</translation>
    </message>
    <message>
        <source>Скорегована величина інтервалу, мм</source>
        <translation>Corrected interval width, mm</translation>
    </message>
    <message>
        <source>Скореговане мінімальне значення, мм</source>
        <translation>Corrected minimum value, mm</translation>
    </message>
    <message>
        <source>Скореговане максимальне значення, мм</source>
        <translation>Corrected maximum value, mm</translation>
    </message>
    <message>
        <source>Експериментальне середнє арифметичне значення, мм</source>
        <translation>Experimental arithmetic mean, mm</translation>
    </message>
    <message>
        <source>Експериментальне середньоквадратичне відхилення, мм</source>
        <translation>Experimental standard deviation, mm</translation>
    </message>
    <message>
        <source>Експериментальна дисперсія, мм²</source>
        <translation>Experimental variance, mm²</translation>
    </message>
    <message>
        <source>Експериментальне поле розсіювання, мм</source>
        <translation>Experimental field of scattering, mm</translation>
    </message>
    <message>
        <source>Розрахункове значення критерію Пірсона</source>
        <translation>Computed value of Pearson&apos;s criterion</translation>
    </message>
    <message>
        <source>Табличне значення критерію Пірсона</source>
        <translation>Table value of Pearson&apos;s criterion</translation>
    </message>
    <message>
        <source>Число ступенів вільності</source>
        <translation>Degrees of freedom</translation>
    </message>
    <message>
        <source>рівень значущості</source>
        <translation>significance level</translation>
    </message>
    <message>
        <source>число ступенів вільності</source>
        <translation>degrees of freedom</translation>
    </message>
    <message>
        <source>експериментальне мінімальне значення</source>
        <translation>experimental minimum value</translation>
    </message>
    <message>
        <source>експериментальне максимальне значення</source>
        <translation>experimental maximum value</translation>
    </message>
    <message>
        <source>експериментальний розмах</source>
        <translation>experimental range</translation>
    </message>
    <message>
        <source>розрахункова кількість інтервалів</source>
        <translation>estimated number of intervals</translation>
    </message>
    <message>
        <source>скорегована кількість інтервалів</source>
        <translation>corrected number of intervals</translation>
    </message>
    <message>
        <source>розрахункова величина інтервалу</source>
        <translation>estimated interval width</translation>
    </message>
    <message>
        <source>скорегована величина інтервалу</source>
        <translation>corrected interval width</translation>
    </message>
    <message>
        <source>скореговане мінімальне значення</source>
        <translation>corrected minimum value</translation>
    </message>
    <message>
        <source>скореговане максимальне значення</source>
        <translation>corrected maximum value</translation>
    </message>
    <message>
        <source>експериментальне середнє<byte value="xd"/>
арифметичне значення</source>
        <translation>experimental arithmetic<byte value="xd"/>
mean</translation>
    </message>
    <message>
        <source>експериметальне значення<byte value="xd"/>
середньоквадратичного відхилення</source>
        <translation>experimental value of the<byte value="xd"/>
standard deviation</translation>
    </message>
    <message>
        <source>експериметальне значення дисперсії</source>
        <translation>experimental value of the variance</translation>
    </message>
    <message>
        <source>експериметальне значення поля розсіювання</source>
        <translation>experimental value of the field of scattering</translation>
    </message>
    <message>
        <source>розрахункове значення критерію Пірсона</source>
        <translation>computed value of Pearson&apos;s criterion</translation>
    </message>
    <message>
        <source>табличне значення критерію Пірсона при заданому рівні значущості</source>
        <translation>table value of Pearson&apos;s criterion at the given significance level</translation>
    </message>
    <message>
        <source>Перевірка гіпотези про<byte value="xd"/>
узгодженість законів<byte value="xd"/>
розподілу за критерієм<byte value="xd"/>
Пірсона:</source>
        <translation>Test of the hypothesis<byte value="xd"/>
that the distribution<byte value="xd"/>
laws agree by Pearson&apos;s<byte value="xd"/>
criterion:</translation>
    </message>
    <message>
        <source>Параметри розподілу:</source>
        <translation>Parameters:</translation>
    </message>
    <message>
        <source>Панель параметрів розподілу</source>
        <translation>Distribution parameter panel</translation>
    </message>
    <message>
        <source>Панель перевірки гіпотези</source>
        <translation>Hypothesis test panel</translation>
    </message>
    <message>
        <source>Підказка</source>
        <translation>Tip</translation>
    </message>
</context>
<context>
    <name>ResultRows</name>
    <message>
        <source>Xmin, мм</source>
        <translation>Xmin, mm</translation>
    </message>
    <message>
        <source>Xmax, мм</source>
        <translation>Xmax, mm</translation>
    </message>
    <message>
        <source>R, мм</source>
        <translation>R, mm</translation>
    </message>
    <message>
        <source>k</source>
        <translation>k</translation>
    </message>
    <message>
        <source>k′</source>
        <translation>k′</translation>
    </message>
    <message>
        <source>h, мм</source>
        <translation>h, mm</translation>
    </message>
    <message>
        <source>h′, мм</source>
        <translation>h′, mm</translation>
    </message>
    <message>
        <source>X′min, мм</source>
        <translation>X′min, mm</translation>
    </message>
    <message>
        <source>X′max, мм</source>
        <translation>X′max, mm</translation>
    </message>
    <message>
        <source>X̄, мм</source>
        <translation>X̄, mm</translation>
    </message>
    <message>
        <source>S, мм</source>
        <translation>S, mm</translation>
    </message>
    <message>
        <source>S², мм²</source>
        <translation>S², mm²</translation>
    </message>
    <message>
        <source>W, мм</source>
        <translation>W, mm</translation>
    </message>
    <message>
        <source>Ідентифікаційні дані</source>
        <translation>Identification</translation>
    </message>
    <message>
        <source>X² порівняно з X²α</source>
        <translation>χ² compared with χ²α</translation>
    </message>
    <message>
        <source>Висновок</source>
        <translation>Conclusion</translation>
    </message>
    <message>
        <source>p для X²</source>
        <translation>p of χ²</translation>
    </message>
    <message>
        <source>Шапіро–Вілк W</source>
        <translation>Shapiro–Wilk W</translation>
    </message>
    <message>
        <source>Шапіро–Вілк p</source>
        <translation>Shapiro–Wilk p</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>α</source>
        <translation>α</translation>
    </message>
    <message>
        <source>f</source>
        <translation>f</translation>
    </message>
    <message>
        <source>X²</source>
        <translation>χ²</translation>
    </message>
    <message>
        <source>X²α</source>
        <translation>χ²α</translation>
    </message>
</context>
<context>
    <name>SampleFileDialogs</name>
    <message>
        <source>Завантажити:</source>
        <translation>Load:</translation>
    </message>
    <message>
        <source>Зберегти:</source>
        <translation>Save:</translation>
    </message>
</context>
<context>
    <name>SampleIntake</name>
    <message>
        <source><byte value="xd"/>
   Будь ласка, введіть ідентифікаційні дані!</source>
        <translation><byte value="xd"/>
   Please enter the identification data!</translation>
    </message>
</context>
<context>
    <name>SampleMessages</name>
    <message>
        <source><byte value="xd"/>
             Комірка #%1 не заповнена!</source>
        <translation><byte value="xd"/>
             Cell #%1 is empty!</translation>
    </message>
</context>
<context>
    <name>SampleSizeSelector</name>
    <message>
        <source>Кількість значень:</source>
        <translation>Number of values:</translation>
    </message>
</context>
<context>
    <name>SecondOpinion</name>
    <message>
        <source>немає: усі значення однакові</source>
        <translation>none: all values are equal</translation>
    </message>
    <message>
        <source>немає</source>
        <translation>none</translation>
    </message>
    <message>
        <source>рядок %1</source>
        <translation>row %1</translation>
    </message>
    <message>
        <source>рядки %1</source>
        <translation>rows %1</translation>
    </message>
    <message>
        <source>не обчислюється: усі значення однакові</source>
        <translation>not computed: all values are equal</translation>
    </message>
    <message>
        <source>Середнє за значеннями x̄</source>
        <translation>Mean of the values x̄</translation>
    </message>
    <message>
        <source>Середнє за інтервалами X̄</source>
        <translation>Mean of the intervals X̄</translation>
    </message>
    <message>
        <source>Стандартне відхилення за значеннями s (n − 1)</source>
        <translation>Standard deviation of the values s (n − 1)</translation>
    </message>
    <message>
        <source>Стандартне відхилення за інтервалами S</source>
        <translation>Standard deviation of the intervals S</translation>
    </message>
    <message>
        <source>Асиметрія ± стандартна похибка</source>
        <translation>Skewness ± standard error</translation>
    </message>
    <message>
        <source>Ексцес ± стандартна похибка</source>
        <translation>Excess kurtosis ± standard error</translation>
    </message>
    <message>
        <source>95 % довірчий інтервал середнього</source>
        <translation>95 % confidence interval of the mean</translation>
    </message>
    <message>
        <source>Значення далі 3 s від x̄</source>
        <translation>Values beyond 3 s from x̄</translation>
    </message>
    <message>
        <source>Критерій Шапіро–Вілка</source>
        <translation>Shapiro–Wilk test</translation>
    </message>
</context>
<context>
    <name>SeparatorHint</name>
    <message>
        <source>У комірці лише число: цифри, мінус на початку, кома в дробі (24,86).
Клавіші крапки, «ю» і «б» теж ставлять кому.</source>
        <translation>Numbers only: digits, a minus sign first, a comma before the decimals (24,86).
The full stop key types the comma too, also under the Ukrainian layout.</translation>
    </message>
    <message>
        <source>У комірці лише число: цифри, мінус на початку, крапка в дробі (24.86).
Клавіші коми, «ю» і «б» теж ставлять крапку.</source>
        <translation>Numbers only: digits, a minus sign first, a point before the decimals (24.86).
The comma key types the point too, also under the Ukrainian layout.</translation>
    </message>
    <message>
        <source>У комірці лише число: цифри, мінус на початку, «%1» в дробі (24%186).</source>
        <translation>Numbers only: digits, a minus sign first, «%1» before the decimals (24%186).</translation>
    </message>
</context>
<context>
    <name>TestPanel</name>
    <message>
        <source>  Отже, гіпотеза про</source>
        <translation>  Hence the hypothesis</translation>
    </message>
    <message>
        <source>відповідність порівню-</source>
        <translation>that the compared dis-</translation>
    </message>
    <message>
        <source>ваних розподілів</source>
        <translation>tributions agree is</translation>
    </message>
    <message>
        <source>α = 0,05, f = %1. X² = %2 %3 X²α = %4: гіпотеза %5</source>
        <translation>α = 0,05, f = %1. χ² = %2 %3 χ²α = %4: the hypothesis is %5</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>приймається.</source>
        <translation>accepted.</translation>
    </message>
    <message>
        <source>відкидається.</source>
        <translation>rejected.</translation>
    </message>
    <message>
        <source>Отже, гіпотеза про відповідність порівнюваних розподілів приймається.</source>
        <translation>Hence the hypothesis that the compared distributions agree is accepted.</translation>
    </message>
    <message>
        <source>Отже, гіпотеза про відповідність порівнюваних розподілів відкидається.</source>
        <translation>Hence the hypothesis that the compared distributions agree is rejected.</translation>
    </message>
</context>
<context>
    <name>kurvo::CalculationTableWindow</name>
    <message>
        <source>Таблиця розрахунку</source>
        <translation>Calculation table</translation>
    </message>
    <message>
        <source>Таблиця заповнюється після кожного завершеного розрахунку.</source>
        <translation>The table is filled after every completed calculation.</translation>
    </message>
    <message>
        <source>Розрахунок X² за інтервалами</source>
        <translation>χ² by intervals</translation>
    </message>
    <message>
        <source>Таблиця інтервалів</source>
        <translation>Interval table</translation>
    </message>
    <message>
        <source>Для кожного інтервалу: межі, середина, частоти, ймовірності і доданок X²; останній рядок — суми</source>
        <translation>For each interval: the bounds, the midpoint, the frequencies, the probabilities and its term of χ²; the last row holds the sums</translation>
    </message>
    <message>
        <source>Друга думка: за вихідними значеннями, без інтервалів</source>
        <translation>Second opinion: from the raw values, without intervals</translation>
    </message>
    <message>
        <source>Друга думка</source>
        <translation>Second opinion</translation>
    </message>
    <message>
        <source>Величина</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Значення</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Меню таблиці розрахунку</source>
        <translation>Calculation table menu</translation>
    </message>
    <message>
        <source>&amp;Копіювати таблицю</source>
        <translation>&amp;Copy the table</translation>
    </message>
    <message>
        <source>&amp;Закрити</source>
        <translation>C&amp;lose</translation>
    </message>
</context>
<context>
    <name>kurvo::ClassWindow</name>
    <message>
        <source>Клас</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Рядок на кожен файл вибірки; Enter або подвійне клацання відкриває файл у головному вікні</source>
        <translation>A row for each sample file; Enter or a double click opens the file in the main window</translation>
    </message>
    <message>
        <source>&amp;Відкрити в головному вікні</source>
        <translation>&amp;Open in the main window</translation>
    </message>
    <message>
        <source>&amp;Копіювати таблицю</source>
        <translation>&amp;Copy table</translation>
    </message>
    <message>
        <source>З&amp;берегти звіт класу…</source>
        <translation>&amp;Save class report…</translation>
    </message>
    <message>
        <source>&amp;Закрити</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>Розрахунок класу</source>
        <translation>Calculating the class</translation>
    </message>
    <message>
        <source>%v з %m</source>
        <translation>%v of %m</translation>
    </message>
    <message>
        <source>Клас ще розраховується.</source>
        <translation>The class is still being calculated.</translation>
    </message>
</context>
<context>
    <name>kurvo::EditCommands</name>
    <message>
        <source>Меню редагування</source>
        <translation>Edit menu</translation>
    </message>
</context>
<context>
    <name>kurvo::EditMenu</name>
    <message>
        <source>&amp;Скасувати</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Повторити</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Ви&amp;різати</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>&amp;Копіювати</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Вставити</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>Ви&amp;далити</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Виді&amp;лити все</source>
        <translation>Select &amp;All</translation>
    </message>
    <message>
        <source>Меню тексту</source>
        <translation>Text menu</translation>
    </message>
</context>
<context>
    <name>kurvo::ExportMenus</name>
    <message>
        <source>Меню графіка</source>
        <translation>Chart menu</translation>
    </message>
    <message>
        <source>Меню результатів</source>
        <translation>Results menu</translation>
    </message>
    <message>
        <source>Меню поля</source>
        <translation>Field menu</translation>
    </message>
    <message>
        <source>&amp;Копіювати графік</source>
        <translation>&amp;Copy chart</translation>
    </message>
    <message>
        <source>Копіювати графік для &amp;друку</source>
        <translation>Copy chart for &amp;print</translation>
    </message>
    <message>
        <source>&amp;Зберегти графік…</source>
        <translation>&amp;Save chart…</translation>
    </message>
    <message>
        <source>Копіювати &amp;результати</source>
        <translation>Copy &amp;results</translation>
    </message>
    <message>
        <source>&amp;Зберегти звіт…</source>
        <translation>&amp;Save report…</translation>
    </message>
    <message>
        <source>&amp;Друкувати звіт…</source>
        <translation>&amp;Print report…</translation>
    </message>
    <message>
        <source>&amp;Таблиця розрахунку</source>
        <translation>Calculation &amp;table</translation>
    </message>
</context>
<context>
    <name>kurvo::HelpWindow</name>
    <message>
        <source>Довідка</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>kurvo::MainForm</name>
    <message>
        <source>Таблиця щільності нормального розподілу</source>
        <translation>Normal density table</translation>
    </message>
    <message>
        <source>&amp;Розрахувати</source>
        <translation>&amp;Calculate</translation>
    </message>
    <message>
        <source>&amp;Завантажити</source>
        <translation>&amp;Load</translation>
    </message>
    <message>
        <source>З&amp;берегти</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Очистити</source>
        <translation>Cl&amp;ear</translation>
    </message>
    <message>
        <source>&amp;Довідка</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Вихід</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Повторити</source>
        <translation>Redo</translation>
    </message>
</context>
<context>
    <name>kurvo::MessageWindow</name>
    <message>
        <source>Помилка!</source>
        <translation>Error!</translation>
    </message>
    <message>
        <source>Добре</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>kurvo::RadioGroup</name>
    <message>
        <source>Координати:</source>
        <translation>Coordinates:</translation>
    </message>
    <message>
        <source>Координати</source>
        <translation>Coordinates</translation>
    </message>
</context>
<context>
    <name>kurvo::SampleGrid</name>
    <message>
        <source>Таблиця значень</source>
        <translation>Table of values</translation>
    </message>
    <message>
        <source>Значення №%1</source>
        <translation>Value No. %1</translation>
    </message>
</context>
<context>
    <name>kurvo::SampleSizeSelector</name>
    <message>
        <source>Кількість значень</source>
        <translation>Number of values</translation>
    </message>
</context>
</TS>
