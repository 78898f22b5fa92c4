// Checks the support classes that every generated program holds, outside any window: the table's
// sizes, labels, selection and moves, the animation's picture names and timing, mnemonic marks,
// sorting, colours and accelerator keys. Run in the directory of a generated program (picture
// files frame1.bmp to frame3.bmp there); prints one "fail|..." line per failed check, then "ok"
// or "failed", and exits with 0 only when every check held.
public class SupportTest {
    static int failures = 0;

    static void same(Object expected, Object actual, String what) {
        if (!expected.equals(actual)) {
            failures++;
            System.out.println("fail|" + what + ": expected " + expected + ", got " + actual);
        }
    }

    static VelsantTable table(String rows, String cols, String[] colLabels, String multi,
                              String move) {
        return new VelsantTable(rows, cols, colLabels, new String[] {""}, multi, move);
    }

    public static void main(String[] args) {
        String[] none = {""};
        // Sizes: a missing count is 0, both missing give 100 x 100, a huge one is limited.
        Object[][] sizes = {
            {"5", "", 5, 0}, {"", "", 100, 100}, {"3000000", "2", 1999999, 2}, {"-4", "3", 0, 3},
        };
        for (Object[] size : sizes) {
            VelsantTable t = table((String) size[0], (String) size[1], none, "Y", "Right");
            same(size[2], t.getRows(), "rows of " + size[0] + "x" + size[1]);
            same(size[3], t.getColumns(), "columns of " + size[0] + "x" + size[1]);
        }
        // Labels: the given texts, numbers beyond them; an empty first text means numbers only.
        VelsantTable labelled = table("3", "4", new String[] {"One", "Two"}, "Y", "Right");
        same("One", labelled.getColumnLabel(0), "first column label");
        same("3", labelled.getColumnLabel(2), "column label beyond the texts");
        same("2", labelled.getRowLabel(1), "numeric row label");
        same("2", table("3", "4", new String[] {"", "Two"}, "Y", "Right").getColumnLabel(1),
             "labels after an empty first text");
        // Selection: a shifted move extends it when several cells may be selected.
        VelsantTable grid = table("10", "10", none, "Y", "Right");
        grid.select(1, 1, false);
        grid.select(3, 2, true);
        same(true, grid.isSelected(2, 2), "cell inside the extended selection");
        same(false, grid.isSelected(4, 2), "cell below the extended selection");
        VelsantTable single = table("10", "10", none, "N", "Right");
        single.select(1, 1, false);
        single.select(3, 2, true);
        same(false, single.isSelected(1, 1), "a single-cell table does not extend");
        grid.select(20, -3, false);
        same(9, grid.currentRow, "current row kept inside the table");
        same(0, grid.currentCol, "current column kept inside the table");
        // Enter moves the current cell in the designed direction.
        Object[][] moves = {{"Right", 5, 6}, {"Left", 5, 4}, {"Up", 4, 5}, {"None", 5, 5}, {"", 5, 6}};
        for (Object[] move : moves) {
            VelsantTable t = table("10", "10", none, "Y", (String) move[0]);
            t.select(5, 5, false);
            t.moveAfterEnter();
            same(move[1], t.currentRow, "row after Enter, " + move[0]);
            same(move[2], t.currentCol, "column after Enter, " + move[0]);
        }
        grid.setCell(2, 3, "text");
        grid.setCell(20, 3, "outside");
        same("text", grid.getCell(2, 3), "cell text");
        same("", grid.getCell(20, 3), "cell outside the table");
        // Animations: the names of the pictures and the period.
        Object[][] loops = {
            {"walk1.bmp", "5", "walk", ".bmp", 200}, {"frame10.gif", "10", "frame10", ".gif", 100},
            {"a.b.gif", "0", "a", ".b.gif", 100}, {"1.bmp", "2", "", ".bmp", 500},
            {"nodot", "3", "", "", 333},
        };
        for (Object[] loop : loops) {
            VelsantLoop l = new VelsantLoop((String) loop[0], "4", (String) loop[1]);
            same(loop[2], l.prefix, "prefix of " + loop[0]);
            same(loop[3], l.suffix, "suffix of " + loop[0]);
            same(loop[4], l.period, "period of " + loop[0] + " at " + loop[1]);
        }
        // The frames count from 1 to the number of pictures and start again; a missing picture
        // stops the loop where it is.
        VelsantLoop frames = new VelsantLoop("frame1.bmp", "3", "10");
        StringBuilder shown = new StringBuilder();
        for (int i = 0; i < 4; i++) {
            frames.nextFrame();
            shown.append(frames.getFrame());
        }
        same("1231", shown.toString(), "frames of a loop of three");
        same(true, frames.hasPicture(), "a frame was shown");
        VelsantLoop longer = new VelsantLoop("frame1.bmp", "5", "10");
        for (int i = 0; i < 4; i++) {
            longer.nextFrame();
        }
        same(4, longer.getFrame(), "the loop stops at the missing fourth picture");
        // Mnemonic marks, sorting, colours and accelerator keys.
        String[][] labels = {{"&File", "File"}, {"a&&b", "a&b"}, {"end&", "end&"}, {"", ""}};
        for (String[] label : labels) {
            same(label[1], VelsantSupport.label(label[0]), "label of " + label[0]);
        }
        same("[\"q\", apple, Banana, cherry]",
             java.util.Arrays.toString(VelsantSupport.sortedIf(true,
                 new String[] {"cherry", "Banana", "\"q\"", "apple"})), "sorted entries");
        same("[b, a]", java.util.Arrays.toString(VelsantSupport.sortedIf(false,
                 new String[] {"b", "a"})), "unsorted entries");
        same(new java.awt.Color(1, 2, 3), VelsantSupport.color("RGB(1,2,3)"), "RGB colour");
        same(new java.awt.Color(44, 0, 0), VelsantSupport.color("RGB(300,x"), "damaged RGB colour");
        same(java.awt.Color.red, VelsantSupport.color("RED"), "named colour");
        same(java.awt.Color.black, VelsantSupport.color("junk"), "unknown colour");
        Object[][] keys = {{"F5", 116}, {"o", (int) 'O'}, {"DELETE", 127}, {"F13", 0}, {"", 0}};
        for (Object[] key : keys) {
            same(key[1], key[0].equals("") ? 0 : VelsantMenus.keyCode((String) key[0]),
                 "key code of " + key[0]);
        }
        System.out.println(failures == 0 ? "ok" : "failed");
        System.exit(failures == 0 ? 0 : 1);
    }
}
